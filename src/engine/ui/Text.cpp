/*
 * Turns a string into drawn letters in three stages: shaping, layout and mesh. A change of text,
 * font or tag mode drops the first two through Reshape, while a new format or box size costs only
 * a layout and a mesh. Queries and Draw pull the stages they need through Shaped and LaidOut.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <optional>

#include "engine/scene/Application.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Shaper.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Painter.h"

namespace ui {

/// Each stage is made when it is first needed, and kept until what it was made from changes.
struct Text::Cache {
    std::optional<engine::ShapedText> shaped;
    std::optional<engine::TextLayout> layout;
    // The format and box that the layout was made for; LaidOut compares them with the current ones
    // to tell when it is stale.
    engine::TextFormat format;
    Vec2 box{};
    engine::TextMesh mesh;
};

Text& AddText(engine::Object& parent, std::string name, std::string_view text) {
    return parent.AddChild(std::move(name)).Add<Text>().SetText(text);
}

Text::Text() : cache_(std::make_unique<Cache>()) { raycastTarget = false; }

// Defined here, where Cache is complete, as unique_ptr needs in order to delete it.
Text::~Text() = default;

Text& Text::SetText(std::string_view text) {
    if (text == text_) return *this;
    text_ = text;
    return Reshape();
}

Text& Text::SetRichText(bool isRich) { return std::exchange(isRich_, isRich) == isRich ? *this : Reshape(); }

const std::string& Text::GetFont() const { return font_.empty() ? engine::Fonts().Default().Name() : font_; }

Text& Text::SetFont(std::string_view name) {
    // Naming the default font while font_ is empty stores nothing, so the text goes on following
    // the default.
    if (name == GetFont()) return *this;
    font_ = engine::Fonts().Find(name).Name();
    return Reshape();
}

Text& Text::SetFontSize(float size) { return Change(format_.autoSize, false).Change(format_.size, size); }

Text& Text::SetAutoSize(float min, float max) {
    return Change(format_.autoSize, true).SetFontSizeMin(min).SetFontSizeMax(max);
}

Text& Text::SetStroke(Color stroke, float width) {
    // The stroke is only paint, read at the next Draw, so neither shape nor layout is dropped.
    strokeColor = stroke;
    strokeWidth = width;
    return *this;
}

float Text::FontSize() const { return LaidOut().layout->fontSize; }

float Text::PreferredWidth() const {
    return engine::Measure(Shaped(), format_, std::numeric_limits<float>::infinity()).x;
}

float Text::PreferredHeight() const { return engine::Measure(Shaped(), format_, Rectangle().Width()).y; }

bool Text::Overflows() const { return LaidOut().layout->overflows; }

int Text::MissingGlyphs() const { return Shaped().missingGlyphs; }

Vec2 Text::CaretPosition(size_t character) const {
    const std::vector<Vec2>& pens = LaidOut().layout->pens;
    // An index past the end gives the last pen. Pens count from the rectangle's min corner.
    return Rectangle().LocalRect().min + pens[std::min(character, pens.size() - 1)];
}

size_t Text::CaretNearest(Vec2 localPoint) const {
    return LaidOut().layout->CaretNearest(Shaped(), localPoint - Rectangle().LocalRect().min);
}

void Text::Draw(Painter& painter) {
    if (text_.empty() || color.a <= 0) return;
    const engine::TextLayout& layout = *LaidOut().layout;
    const engine::Affine boxToLocal{.origin = Rectangle().LocalRect().min};
    // Skips a text that is out of view. The margin of half a font size has room for a stroke of
    // width 1, of which half shows.
    if (!painter.Shows(boxToLocal.Apply(layout.bounds.Grown(layout.fontSize / 2)))) return;

    // The text's alpha also fades its stroke and the colours of its tags.
    const engine::TextPaint paint{color.WithAlpha(1), strokeColor, strokeWidth,
                                  painter.Tinted(engine::kWhite.WithAlpha(color.a)), visibleCharacters};
    cache_->mesh.Draw(painter.List(), painter.ToScreen() * boxToLocal, Shaped(), layout, paint);
}

Text& Text::Reshape() {
    cache_->shaped.reset();
    cache_->layout.reset();
    PreferredSizeChanged();
    return *this;
}

// The reference lasts only until the next Reshape, which destroys what it refers to.
const engine::ShapedText& Text::Shaped() const {
    if (!cache_->shaped) {
        const engine::StyledText styled = isRich_ ? engine::ParseRichText(text_) : engine::ParsePlainText(text_);
        cache_->shaped = engine::App().Service<engine::Shaper>().Shape(styled, engine::Fonts().Find(GetFont()));
    }
    return *cache_->shaped;
}

Text::Cache& Text::LaidOut() const {
    Cache& cache = *cache_;
    if (!cache.layout || cache.format != format_ || cache.box != Rectangle().Size()) {
        cache.format = format_;
        cache.box = Rectangle().Size();
        cache.layout = engine::LayOut(Shaped(), format_, cache.box);
        // The mesh still holds letters placed by the previous layout.
        cache.mesh.Invalidate();
    }
    return cache;
}

}  // namespace ui
