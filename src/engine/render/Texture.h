#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// A picture that quads are cut from: an atlas page, which only the platform ever decodes, or pixels in memory.
/// It must outlive the frames that draw it.
class Texture {
public:
    explicit Texture(Bitmap bitmap);
    Texture(std::string file, int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Never given to another texture of this process.
    std::uint64_t Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// The page's path within the data folder; empty for pixels in memory.
    const std::string& File() const { return file_; }
    const Bitmap& Pixels() const { return bitmap_; }

    /// The coordinates that show `region` upright on a rectangle: `min` belongs to its bottom left corner.
    Rect UvOf(const PixelRegion& region) const;

    /// The pixels, for writing within `region`, which is uploaded before the texture is next drawn.
    Bitmap& Edit(const PixelRegion& region);
    /// For the platform: everything edited since it last asked.
    PixelRegion TakeDirtyRegion() const;

private:
    std::uint64_t id_;
    int width_, height_;
    std::string file_;
    Bitmap bitmap_;
    mutable PixelRegion dirty_;
};

}  // namespace engine
