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
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

Texture::Texture(Bitmap bitmap)
    : id_(NextId()), width_(bitmap.width), height_(bitmap.height), bitmap_(std::move(bitmap)) {}

Texture::Texture(std::string file, int width, int height)
    : id_(NextId()), width_(width), height_(height), file_(std::move(file)) {}

Rect Texture::UvOf(const PixelRegion& region) const {
    const Vec2 size(width_, height_);
    return {Vec2(region.x, region.y + region.height) / size, Vec2(region.x + region.width, region.y) / size};
}

Bitmap& Texture::Edit(const PixelRegion& region) {
    dirty_ = Enclosing(dirty_, region);
    return bitmap_;
}

PixelRegion Texture::TakeDirtyRegion() const { return std::exchange(dirty_, {}); }

}  // namespace engine
