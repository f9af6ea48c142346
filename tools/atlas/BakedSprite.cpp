#include "BakedSprite.h"

#include <cmath>
#include <utility>

#include "Silhouette.h"

namespace atlas {
namespace {

constexpr int kClearMargin = 2;

/// Whether art runs off two opposite edges as a tile's does: one of them is solid, or they match. `edges(i)` gives the
/// pixel at position i of each.
template <typename Edges>
bool RunsOffEdges(int length, Edges edges) {
    int solidFirst = 0, solidSecond = 0, covered = 0, unlike = 0;
    for (int i = 0; i < length; ++i) {
        const auto [first, second] = edges(i);
        solidFirst += first.a == 255;
        solidSecond += second.a == 255;
        covered += first.a > 0;
        unlike += std::abs(first.a - second.a) > 96;
    }
    return solidFirst == length || solidSecond == length || (covered > length / 8 && unlike <= covered / 8);
}

void ChooseExtension(Tile& tile, bool sliced) {
    const Image& image = tile.image;
    const auto sides = [&](int y) { return std::pair(image.At(0, y), image.At(image.width - 1, y)); };
    const auto ends = [&](int x) { return std::pair(image.At(x, 0), image.At(x, image.height - 1)); };
    tile.extendsSideways = sliced || RunsOffEdges(image.height, sides);
    tile.extendsUpAndDown = sliced || RunsOffEdges(image.width, ends);
}

void DescribePatch(std::ostream& index, const char* kind, const Tile& tile, const Box& box, int marginX = 0, int marginY = 0) {
    index << kind << ' ' << tile.page << ' ' << tile.x - marginX << ' ' << tile.y - marginY << ' '
          << tile.image.width + 2 * marginX << ' ' << tile.image.height + 2 * marginY << ' ' << box.left << ' '
          << -(box.top + box.height) << ' ' << box.left + box.width << ' ' << -box.top << '\n';
}

}  // namespace

BakedSprite::BakedSprite(const std::filesystem::path& file) : name_(file.stem().string()) {
    Drawing drawing = ReadDrawing(file);
    bounds_ = drawing.bounds;
    slice_ = drawing.slice;
    rimWidth_ = drawing.rim;
    picture_.image = std::move(drawing.image);
    ChooseExtension(picture_, !slice_.empty());
    if (rimWidth_ > 0) AddRim();
}

void BakedSprite::AddRim() {
    const Silhouette silhouette(picture_.image, rimWidth_ * picture_.image.width / bounds_.width);
    rim_.image = silhouette.Rim();
    shadow_.image = silhouette.Shadow();
    rimBorder_ = silhouette.Border();
    outline_ = silhouette.Outline();
}

std::vector<Tile*> BakedSprite::Tiles() {
    if (rimWidth_ > 0) return {&picture_, &rim_, &shadow_};
    return {&picture_};
}

Box BakedSprite::Covered(int left, int top, int width, int height) const {
    const float pixelWidth = bounds_.width / picture_.image.width, pixelHeight = bounds_.height / picture_.image.height;
    return {bounds_.left - left * pixelWidth, bounds_.top - top * pixelHeight, width * pixelWidth, height * pixelHeight};
}

void BakedSprite::Describe(std::ostream& index) const {
    index << "sprite " << name_ << '\n';
    DescribePatch(index, "frame", picture_, bounds_);
    const int x = picture_.extendsSideways ? 0 : kClearMargin, y = picture_.extendsUpAndDown ? 0 : kClearMargin;
    DescribePatch(index, "picture", picture_, Covered(x, y, picture_.image.width + 2 * x, picture_.image.height + 2 * y), x, y);
    if (!slice_.empty()) index << "slice " << slice_[0] << ' ' << slice_[1] << ' ' << slice_[2] << ' ' << slice_[3] << '\n';
    if (rimWidth_ <= 0) return;

    index << "rimWidth " << rimWidth_ << '\n';
    DescribePatch(index, "rim", rim_, Covered(rimBorder_, rimBorder_, rim_.image.width, rim_.image.height));
    DescribePatch(index, "shadow", shadow_, Covered(rimBorder_, rimBorder_, 2 * shadow_.image.width, 2 * shadow_.image.height));
    const Box pixel = Covered(rimBorder_, rimBorder_, 1, 1);
    for (const Path& path : outline_) {
        index << "outline";
        for (Point point : path) index << ' ' << pixel.left + point.x * pixel.width << ' ' << -(pixel.top + point.y * pixel.height);
        index << '\n';
    }
}

}  // namespace atlas
