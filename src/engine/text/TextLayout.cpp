/*
 * Places shaped text in a box whose y axis points up. `LayOut` settles the font size, breaks the
 * lines at that size and walks them to record a pen for each character; `Measure` breaks lines the
 * same way but at the largest size and without a box height. Line breaking works in ems, and
 * results are multiplied by the font size afterwards.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/text/Lines.h"
#include "engine/text/Shaper.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kSmallestSize = 1;
/// Units by which a text may exceed its box through rounding.
constexpr float kTolerance = 0.5f;

// The width is passed on in ems: 440 units at size 44 are 10 ems.
Lines LinesAt(const ShapedText& text, const TextFormat& format, float size, float width) {
    return BreakIntoLines(text, format.wrap ? width / size : kUnlimited, format.lineSpacing);
}

/// The blank leading above the first line and below the last may leave the box.
bool Fits(const ShapedText& text, const Lines& lines, float size, Vec2 box) {
    // With a line height of 1.2, 0.2 em of the height is leading and is not counted.
    const Vec2 inked = (lines.size - Vec2(0, text.lineHeight - 1)) * size;
    return inked.x <= box.x + kTolerance && inked.y <= box.y + kTolerance;
}

/// Goes down from the largest size in whole units, so that equal labels share their glyphs.
float ChooseSize(const ShapedText& text, const TextFormat& format, Vec2 box) {
    const float largest = std::max(format.LargestSize(), kSmallestSize);
    if (!format.autoSize) return largest;

    const auto suits = [&](float size) {
        const Lines lines = LinesAt(text, format, size, box.x);
        return !lines.splitsWord && Fits(text, lines, size, box);
    };
    if (suits(largest)) return largest;
    // `bad` is a size known not to suit; `good` is either one that does or the lower limit, which
    // is returned untested if nothing larger suits. From 18 and 72 the first try is 45. A gap
    // above 1 keeps the rounded middle strictly between the two, so the search ends.
    float good = std::clamp(format.minSize, kSmallestSize, largest), bad = largest;
    while (bad - good > 1) {
        const float middle = std::round((good + bad) / 2);
        (suits(middle) ? good : bad) = middle;
    }
    return good;
}

/// The share of the spare room that goes to the left of the text, and above it.
Vec2 SpareShare(TextAlign alignment) {
    // Relies on the enum's order, three to a row from the top: `Left` is 3 and gives (0, 0.5),
    // `BottomRight` is 8 and gives (1, 1).
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) / 2.0f;
}

}  // namespace

TextLayout LayOut(const ShapedText& text, const TextFormat& format, Vec2 box) {
    TextLayout layout;
    const float size = layout.fontSize = ChooseSize(text, format, box);
    const Lines lines = LinesAt(text, format, size, box.x);
    layout.overflows = !text.glyphs.empty() && !Fits(text, lines, size, box);

    const Vec2 share = SpareShare(format.alignment);
    // A text 40 high, centred in a box of 100, has its top at 70. If it is too large the spare
    // room is negative, and it sticks out by the same shares.
    const float top = box.y - (box.y - lines.size.y * size) * share.y;
    const float left = (box.x - lines.size.x * size) * share.x;
    layout.bounds = {{left, top - lines.size.y * size}, {left + lines.size.x * size, top}};

    Vec2 pen{};
    for (const Lines::Line& line : lines.lines) {
        // Each line is aligned by its own width. Pens are found by character index, so the lines
        // must cover the characters in order and without gaps.
        pen = {(box.x - line.width * size) * share.x, top - line.baseline * size};
        for (size_t i = line.begin; i < line.end; ++i) {
            layout.pens.push_back(pen);
            pen.x += text.characters[i].advance * size;
        }
    }
    layout.pens.push_back(pen);
    return layout;
}

Vec2 Measure(const ShapedText& text, const TextFormat& format, float width) {
    if (text.characters.empty()) return {};
    const float size = std::max(format.LargestSize(), kSmallestSize);
    return LinesAt(text, format, size, width).size * size;
}

size_t TextLayout::CaretNearest(const ShapedText& text, Vec2 point) const {
    const auto distance = [&](size_t i) {
        // Pairs compare height first, so the nearest line wins before the nearest place on it. A
        // third of the font size lifts the baseline to about the middle of the letters.
        return std::pair(std::abs(pens[i].y + fontSize / 3 - point.y), std::abs(pens[i].x - point.x));
    };
    size_t nearest = text.characters.size();
    for (size_t i = 0; i < text.characters.size(); ++i)
        if (text.characters[i].startsCluster && distance(i) < distance(nearest)) nearest = i;
    return nearest;
}

}  // namespace engine
