#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/GlyphPages.h"
#include "engine/text/RasterSize.h"

namespace engine {

class DrawList;
struct ShapedText;
struct TextLayout;

/// How a text is painted in one frame.
struct TextPaint {
    Color color;
    Color strokeColor;
    float strokeWidth = 0;  ///< As a share of the font size; half of it shows around the letters.
    Color tint;             ///< Multiplies every colour, those of tags too.
    size_t visibleCharacters = std::numeric_limits<size_t>::max();
};

/// The quads of one laid-out text, kept from frame to frame. At rest they lie on the screen's own pixels.
class TextMesh {
public:
    /// The layout has changed.
    void Invalidate() { builtFor_ = {}; }

    void Draw(DrawList& list, const Affine& boxToScreen, const ShapedText& text, const TextLayout& layout,
              const TextPaint& paint);

private:
    struct Recipe {
        float size = 0, strokeWidth = 0;
        int generation = 0;

        bool operator==(const Recipe&) const = default;
    };

    /// A glyph in raster pixels from the corner of the box.
    struct Letter {
        GlyphImage image;
        size_t character = 0;
    };

    /// Whether every glyph of the recipe is rasterised, rasterising those that this frame has time for.
    static bool IsReady(const ShapedText& text, const TextLayout& layout, const Recipe& recipe);
    std::vector<Letter> Build(const ShapedText& text, const TextLayout& layout, float strokeWidth) const;

    RasterSize rasterSize_;
    Recipe builtFor_;
    Affine lastPlace_;
    std::vector<Letter> strokes_, fills_;
};

}  // namespace engine
