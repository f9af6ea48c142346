#include "engine/text/TextMesh.h"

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

}  // namespace

void TextMesh::Draw(DrawList& list, const Affine& boxToScreen, const ShapedText& text, const TextLayout& layout,
                    const TextPaint& paint) {
    const float sizeOnScreen = layout.fontSize * std::max(glm::length(boxToScreen.x), glm::length(boxToScreen.y));
    if (!std::isnormal(sizeOnScreen)) return;

    const Recipe recipe{rasterSize_.Follow(sizeOnScreen), paint.strokeWidth, App().Service<GlyphPages>().Generation()};
    if (std::exchange(builtFor_, recipe) != recipe) {
        fills_ = Build(text, layout, 0);
        strokes_ = paint.strokeWidth > 0 ? Build(text, layout, paint.strokeWidth) : std::vector<Letter>{};
    }

    Affine toScreen = boxToScreen * Affine::From({0, 0}, 0, Vec2(layout.fontSize / recipe.size));
    // Snapping a moving text would make it tremble against what it is written on.
    if (std::exchange(lastPlace_, boxToScreen) == boxToScreen) toScreen.origin = glm::round(toScreen.origin);

    const auto add = [&](const Letter& letter, Color color) {
        if (letter.character >= paint.visibleCharacters) return;
        list.AddQuad(letter.image.texture, toScreen, letter.image.rect, letter.image.uv, color * paint.tint);
    };
    for (const Letter& letter : strokes_) add(letter, paint.strokeColor);
    for (const Letter& letter : fills_) add(letter, text.characters[letter.character].color.value_or(paint.color));
}

std::vector<TextMesh::Letter> TextMesh::Build(const ShapedText& text, const TextLayout& layout,
                                              float strokeWidth) const {
    auto& pages = App().Service<GlyphPages>();
    const float em = builtFor_.size, pixelsPerUnit = em / layout.fontSize, positions = PositionsPerPixel(em);
    std::vector<Letter> letters;
    letters.reserve(text.glyphs.size());
    for (const ShapedText::Glyph& glyph : text.glyphs) {
        const Vec2 pen = layout.pens[glyph.character] * pixelsPerUnit, offset = glyph.offset * em;
        const float x = std::round((pen.x + offset.x) * positions) / positions;
        const Vec2 pixel{std::floor(x), std::round(pen.y) + std::round(offset.y)};
        const float size = em * text.characters[glyph.character].scale;

        GlyphImage image = pages.Get(*glyph.face, glyph.id, {size, size * strokeWidth / 2, x - pixel.x});
        image.rect = {image.rect.min + pixel, image.rect.max + pixel};
        if (image.texture) letters.push_back({image, glyph.character});
    }
    return letters;
}

}  // namespace engine
