#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/TextFormat.h"

namespace engine {

struct ShapedText;

/// A shaped text placed in a box, in the box's units from its bottom-left corner.
struct TextLayout {
    float fontSize = 0;
    bool overflows = false;
    Rect bounds{};  ///< Around all the lines.
    /// The pen, on its baseline, before each character and after the last.
    std::vector<Vec2> pens;

    /// The place between two clusters that is nearest to a point, as an index of `pens`.
    size_t CaretNearest(const ShapedText& text, Vec2 point) const;
};

TextLayout LayOut(const ShapedText& text, const TextFormat& format, Vec2 box);

/// The room that a text takes at its largest size when its lines may be `width` long.
Vec2 Measure(const ShapedText& text, const TextFormat& format, float width);

}  // namespace engine
