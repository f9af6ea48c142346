#include "engine/text/TextMesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/scene/Application.h"
#include "engine/text/Shaper.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

/// Small letters look unevenly spaced on whole pixels, so they come in several positions within a pixel.
float PositionsPerPixel(float size) { return size < 24 ? 4.0f : size < 48 ? 2.0f : 1.0f; }

/// Where a glyph is drawn, in whole raster pixels from the corner of the box, and how it is rasterised for that.
struct Placed {
    Vec2 pixel;
    GlyphRaster raster;
};

Placed Place(const ShapedText& text, const TextLayout& layout, const ShapedText::Glyph& glyph, float em,
             float strokeWidth) {
    const Vec2 pen = layout.pens[glyph.character] * (em / layout.fontSize), offset = glyph.offset * em;
    const float positions = PositionsPerPixel(em);
    const float x = std::round((pen.x + offset.x) * positions) / positions;
    const Vec2 pixel{std::floor(x), std::round(pen.y) + std::round(offset.y)};
    const float size = em * text.characters[glyph.character].scale;
    return {pixel, {size, size * strokeWidth / 2, x - pixel.x}};
}

}  // namespace

void TextMesh::Draw(DrawList& list, const Affine& boxToScreen, const ShapedText& text, const TextLayout& layout,
                    const TextPaint& paint) {
    const float sizeOnScreen = layout.fontSize * std::max(glm::length(boxToScreen.x), glm::length(boxToScreen.y));
    if (!std::isnormal(sizeOnScreen)) return;

    const Recipe wanted{rasterSize_.Follow(sizeOnScreen), paint.strokeWidth, App().Service<GlyphPages>().Generation()};
    // Letters that are only of another size stay until those of the new size are all rasterised, a few each frame,
    // so that a text which comes to rest sharpens without a long frame. A new or changed text is whole at once.
    const bool mayWait =
        builtFor_.size > 0 && builtFor_.strokeWidth == wanted.strokeWidth && builtFor_.generation == wanted.generation;
    if (builtFor_ != wanted && (!mayWait || IsReady(text, layout, wanted))) {
        builtFor_ = wanted;
        fills_ = Build(text, layout, 0);
        strokes_ = paint.strokeWidth > 0 ? Build(text, layout, paint.strokeWidth) : std::vector<Letter>{};
    }

    Affine toScreen = boxToScreen * Affine::From({0, 0}, 0, Vec2(layout.fontSize / builtFor_.size));
    // Snapping a moving text would make it tremble against what it is written on.
    if (std::exchange(lastPlace_, boxToScreen) == boxToScreen) toScreen.origin = glm::round(toScreen.origin);

    const auto add = [&](const Letter& letter, Color color) {
        if (letter.character >= paint.visibleCharacters) return;
        list.AddQuad(letter.image.texture, toScreen, letter.image.rect, letter.image.uv, color * paint.tint);
    };
    for (const Letter& letter : strokes_) add(letter, paint.strokeColor);
    for (const Letter& letter : fills_) add(letter, text.characters[letter.character].color.value_or(paint.color));
}

bool TextMesh::IsReady(const ShapedText& text, const TextLayout& layout, const Recipe& recipe) {
    auto& pages = App().Service<GlyphPages>();
    const auto isReady = [&](float strokeWidth) {
        return std::ranges::all_of(text.glyphs, [&](const ShapedText::Glyph& glyph) {
            return pages.GetUnlessBusy(*glyph.face, glyph.id,
                                       Place(text, layout, glyph, recipe.size, strokeWidth).raster);
        });
    };
    return isReady(0) && (recipe.strokeWidth <= 0 || isReady(recipe.strokeWidth));
}

std::vector<TextMesh::Letter> TextMesh::Build(const ShapedText& text, const TextLayout& layout,
                                              float strokeWidth) const {
    auto& pages = App().Service<GlyphPages>();
    std::vector<Letter> letters;
    letters.reserve(text.glyphs.size());
    for (const ShapedText::Glyph& glyph : text.glyphs) {
        const Placed placed = Place(text, layout, glyph, builtFor_.size, strokeWidth);
        GlyphImage image = pages.Get(*glyph.face, glyph.id, placed.raster);
        image.rect = {image.rect.min + placed.pixel, image.rect.max + placed.pixel};
        if (image.texture) letters.push_back({image, glyph.character});
    }
    return letters;
}

}  // namespace engine
