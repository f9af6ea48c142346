#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// A picture that quads are cut from: an atlas page, which only the platform ever decodes, or pixels in memory, or
/// coverage in memory, drawn as white of that opacity, which takes a quarter of the room of its pixels.
/// It must outlive the frames that draw it.
class Texture {
public:
    explicit Texture(Bitmap bitmap);
    explicit Texture(CoverageMap coverage);
    Texture(std::string file, int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Never given to another texture of this process.
    std::uint64_t Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// The page's path within the data folder; empty for pixels in memory.
    const std::string& File() const { return file_; }
    /// Empty for coverage.
    const Bitmap& Pixels() const { return bitmap_; }
    bool IsCoverage() const { return !coverage_.values.empty(); }
    const CoverageMap& Coverage() const { return coverage_; }
    /// The pixels in memory of `region` as they are drawn, from the top left of the region.
    Bitmap PixelsIn(const PixelRegion& region) const;

    /// The coordinates that show `region` upright on a rectangle: `min` belongs to its bottom left corner.
    Rect UvOf(const PixelRegion& region) const;

    /// The pixels, for writing within `region`, which is uploaded before the texture is next drawn.
    Bitmap& Edit(const PixelRegion& region);
    CoverageMap& EditCoverage(const PixelRegion& region);
    /// For the platform: everything edited since it last asked.
    PixelRegion TakeDirtyRegion() const;

private:
    std::uint64_t id_;
    int width_, height_;
    std::string file_;
    Bitmap bitmap_;
    CoverageMap coverage_;
    mutable PixelRegion dirty_;
};

}  // namespace engine
