/*
 * Keeps a texture's pixels, coverage or file path, together with one box around the edits that the
 * platform has yet to take.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::uint64_t NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

PixelRegion Enclosing(const PixelRegion& a, const PixelRegion& b) {
    // An empty box must not take part, or its corner would stretch the result.
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

Texture::Texture(Bitmap bitmap)
    : id_(NextId()), width_(bitmap.width), height_(bitmap.height), bitmap_(std::move(bitmap)) {}

Texture::Texture(CoverageMap coverage)
    : id_(NextId()), width_(coverage.width), height_(coverage.height), coverage_(std::move(coverage)) {}

Texture::Texture(std::string file, int width, int height)
    : id_(NextId()), width_(width), height_(height), file_(std::move(file)) {}

Rect Texture::UvOf(const PixelRegion& region) const {
    const Vec2 size(width_, height_);
    // Rows count from the top, so the bottom corner takes the larger v: the region at 10, 20 of 30
    // by 40 in a 100 by 100 texture gives (0.1, 0.6) and (0.4, 0.2).
    return {Vec2(region.x, region.y + region.height) / size, Vec2(region.x + region.width, region.y) / size};
}

Bitmap& Texture::Edit(const PixelRegion& region) {
    // Marked before the caller writes; whatever it writes outside `region` is not noted for
    // upload.
    dirty_ = Enclosing(dirty_, region);
    return bitmap_;
}

CoverageMap& Texture::EditCoverage(const PixelRegion& region) {
    dirty_ = Enclosing(dirty_, region);
    return coverage_;
}

Bitmap Texture::PixelsIn(const PixelRegion& region) const {
    Bitmap pixels(region.width, region.height);
    for (int y = 0; y < region.height; ++y) {
        Pixel* row = &pixels.At(0, y);
        if (!IsCoverage()) {
            std::copy_n(&bitmap_.At(region.x, region.y + y), region.width, row);
            continue;
        }
        const std::uint8_t* covered = &coverage_.At(region.x, region.y + y);
        // The four channels are equal because the colour is premultiplied: white at that opacity.
        for (int x = 0; x < region.width; ++x) row[x] = {covered[x], covered[x], covered[x], covered[x]};
    }
    return pixels;
}

PixelRegion Texture::TakeDirtyRegion() const { return std::exchange(dirty_, {}); }

}  // namespace engine
