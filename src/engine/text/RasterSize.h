#pragma once

namespace engine {

/// Chooses the size at which a text is rasterised: exactly its size on the screen while that holds still,
/// and one of a few coarse sizes while a tween changes it.
class RasterSize {
public:
    /// Takes this frame's size on the screen, in pixels to the em.
    float Follow(float onScreen);

private:
    float previous_ = 0, chosen_ = 0;
};

}  // namespace engine
