/*
 * Turns one drawing into tiles and, once these have their places, into index lines. The
 * constructor reads the drawing, settles how its edges are padded and derives the rim and shadow
 * where a rim is asked for. Tiles hands out pointers into the object itself, through which the
 * packer sets page and position, and Describe reads those back. The sprite must therefore stay
 * where it is in memory from Tiles until packing is over.
 */
#include "BakedSprite.h"

#include <cmath>
#include <utility>

#include "Silhouette.h"

namespace atlas {
namespace {

// Must not exceed kPadding, as these pixels come from the padding that the packer leaves around a
// tile.
constexpr int kClearMargin = 2;

/// How a picture meets two opposite edges of its bounds.
struct Edges {
    bool isSolid;  ///< one of them is covered from end to end, as by something that butts against its neighbour
    bool match;    ///< they look alike, as those of a repeating pattern do
};

// Sideways compares the left and right columns, otherwise the top and bottom rows, by alpha alone.
Edges EdgesOf(const Image& image, bool sideways) {
    const int length = sideways ? image.height : image.width;
    int solidFirst = 0, solidSecond = 0, covered = 0, unlike = 0;
    for (int i = 0; i < length; ++i) {
        const int first = (sideways ? image.At(0, i) : image.At(i, 0)).a;
        const int second = (sideways ? image.At(image.width - 1, i) : image.At(i, image.height - 1)).a;
        solidFirst += first == 255;
        solidSecond += second == 255;
        covered += first > 0;
        unlike += std::abs(first - second) > 96;
    }
    // Two empty edges do not match, since more than an eighth of the first must be covered. With
    // 40 covered pixels out of 80, up to 5 may differ by more than 96.
    return {solidFirst == length || solidSecond == length, covered > length / 8 && unlike <= covered / 8};
}

void DescribePatch(std::ostream& index, const char* kind, const Tile& tile, const Box& box, int marginX = 0,
                   int marginY = 0) {
    // The margin widens only the pixel rectangle, so the box must already include it. The box is
    // written as left, bottom, right, top with y turned up: a top of -10 and a height of 30 become
    // -20 and 10.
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
    ChoosePadding();
    if (rimWidth_ > 0) AddRim();
    // Comes last, because Tiles goes by the rim width and the repeating copy settled above.
    for (Tile* tile : Tiles()) tile->isOnFirstPage = drawing.isOnFirstPage;
}

/// A clear margin keeps edges smooth, but would show as a seam between repeats. What may be drawn either way is kept
/// both ways.
void BakedSprite::ChoosePadding() {
    const Edges sides = EdgesOf(picture_.image, true), ends = EdgesOf(picture_.image, false);
    const bool isSliced = !slice_.empty();
    // Entries 0 and 2 are the left and right borders, 1 and 3 the top and bottom ones. Without
    // borders along an axis, a sliced picture is padded there like a solid one.
    picture_.extendsSideways = sides.isSolid || (isSliced && slice_[0] + slice_[2] == 0);
    picture_.extendsUpAndDown = ends.isSolid || (isSliced && slice_[1] + slice_[3] == 0);
    // Edges that match but are not solid leave the use open, so a second copy is kept, padded with
    // its edge pixels on both axes.
    if (!isSliced && rimWidth_ <= 0 && ((sides.match && !sides.isSolid) || (ends.match && !ends.isSolid)))
        repeating_ = Tile{picture_.image, true, true};
}

void BakedSprite::AddRim() {
    // Turns the rim from design units into baked pixels: 3 on a picture 200 pixels wide for a
    // width of 100 gives 6.
    const Silhouette silhouette(picture_.image, rimWidth_ * picture_.image.width / bounds_.width);
    rim_.image = silhouette.Rim();
    shadow_.image = silhouette.Shadow();
    rimBorder_ = silhouette.Border();
    outline_ = silhouette.Outline();
}

std::vector<Tile*> BakedSprite::Tiles() {
    if (rimWidth_ > 0) return {&picture_, &rim_, &shadow_};
    if (repeating_) return {&picture_, &*repeating_};
    return {&picture_};
}

Box BakedSprite::Covered(int left, int top, int width, int height) const {
    // With bounds from -50, 100 wide, on 200 pixels, a margin of 2 starts at -51, and 204 pixels
    // cover 102.
    const float pixelWidth = bounds_.width / picture_.image.width, pixelHeight = bounds_.height / picture_.image.height;
    return {bounds_.left - left * pixelWidth, bounds_.top - top * pixelHeight, width * pixelWidth,
            height * pixelHeight};
}

void BakedSprite::Describe(std::ostream& index) const {
    index << "sprite " << name_ << '\n';
    DescribePatch(index, "frame", repeating_ ? *repeating_ : picture_, bounds_);
    // An axis padded with edge pixels gets no margin, which would draw those repeats around the
    // picture.
    const int x = picture_.extendsSideways ? 0 : kClearMargin, y = picture_.extendsUpAndDown ? 0 : kClearMargin;
    DescribePatch(index, "picture", picture_,
                  Covered(x, y, picture_.image.width + 2 * x, picture_.image.height + 2 * y), x, y);
    if (!slice_.empty())
        index << "slice " << slice_[0] << ' ' << slice_[1] << ' ' << slice_[2] << ' ' << slice_[3] << '\n';
    if (rimWidth_ <= 0) return;

    index << "rimWidth " << rimWidth_ << '\n';
    DescribePatch(index, "rim", rim_, Covered(rimBorder_, rimBorder_, rim_.image.width, rim_.image.height));
    // A shadow pixel stands for two baked ones each way, hence the doubled size.
    DescribePatch(index, "shadow", shadow_,
                  Covered(rimBorder_, rimBorder_, 2 * shadow_.image.width, 2 * shadow_.image.height));
    // Outline points count pixels from the corner of the bordered grid; this box holds that corner
    // and the size of one pixel.
    const Box pixel = Covered(rimBorder_, rimBorder_, 1, 1);
    for (const Path& path : outline_) {
        index << "outline";
        for (Point point : path)
            index << ' ' << pixel.left + point.x * pixel.width << ' ' << -(pixel.top + point.y * pixel.height);
        index << '\n';
    }
}

}  // namespace atlas
