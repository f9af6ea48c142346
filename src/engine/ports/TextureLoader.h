#pragma once

namespace engine {

class Texture;

/// Gets atlas pages ready ahead of their first frame. Without this port, a page is decoded when it is first drawn.
class TextureLoader {
public:
    virtual ~TextureLoader() = default;

    /// Starts decoding the page off the main thread, unless that has begun. True once it is done, or has failed.
    virtual bool Prepare(const Texture& page) = 0;
    /// Lets go of the pages that the last frame did not draw and that are not being decoded.
    virtual void ReleaseUnused() {}
};

}  // namespace engine
