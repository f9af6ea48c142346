#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/TextFormat.h"
#include "engine/ui/Graphic.h"

namespace engine {
struct ShapedText;
}

namespace ui {

using engine::TextAlign;

/// A text box: UTF-8 in any language, with the tags of `ParseRichText`. At first it is centred, wraps, and lets
/// touches through. The setters do nothing when nothing changes, so they may be called in every frame.
class Text : public Graphic {
public:
    static constexpr size_t kAll = std::numeric_limits<size_t>::max();

    Color strokeColor = engine::kBlack;
    /// The line behind the letters, as a share of the font size; half of it shows.
    float strokeWidth = 0;
    /// Characters from this one on keep their places and are not drawn. Tags do not count.
    size_t visibleCharacters = kAll;

    Text();
    ~Text() override;

    const std::string& GetText() const { return text_; }
    Text& SetText(std::string_view text);
    /// Off shows tags as they are written.
    Text& SetRichText(bool isRich);
    /// The name of a font asset of data/fonts.json.
    const std::string& GetFont() const;
    Text& SetFont(std::string_view name);

    const engine::TextFormat& Format() const { return format_; }
    /// A fixed size: this ends auto-sizing.
    Text& SetFontSize(float size);
    /// From now on the largest size between the two at which the text fits its rectangle.
    Text& SetAutoSize(float min, float max);
    // One limit of auto-sizing, whether that is on or not.
    Text& SetFontSizeMin(float min) { return Change(format_.minSize, min); }
    Text& SetFontSizeMax(float max) { return Change(format_.maxSize, max); }
    Text& SetAlignment(TextAlign alignment) { return Change(format_.alignment, alignment); }
    Text& SetWrap(bool wrap) { return Change(format_.wrap, wrap); }
    Text& SetLineSpacing(float factor) { return Change(format_.lineSpacing, factor); }
    Text& SetStroke(Color stroke, float width);

    // These answer for the text and the rectangle as they are now; nothing has to be rebuilt first.

    /// The size in use.
    float FontSize() const;
    /// Of the longest line, unwrapped. Both preferred sizes are those of the largest font size.
    float PreferredWidth() const;
    /// At the rectangle's width.
    float PreferredHeight() const;
    bool Overflows() const;
    /// How many characters no face of the font has.
    int MissingGlyphs() const;
    const engine::ShapedText& Shaped() const;
    /// The point of the baseline before a character, in the object's own space, and the reverse.
    Vec2 CaretPosition(size_t character) const;
    size_t CaretNearest(Vec2 localPoint) const;

    void Draw(Painter& painter) override;
    float PreferredSize(Axis axis) override { return axis == kHorizontal ? PreferredWidth() : PreferredHeight(); }

private:
    struct Cache;

    template <class T>
    Text& Change(T& field, T value) {
        if (field != value) {
            field = value;
            PreferredSizeChanged();
        }
        return *this;
    }
    Text& Reshape();
    Cache& LaidOut() const;

    std::string text_, font_;
    bool isRich_ = true;
    engine::TextFormat format_;
    std::unique_ptr<Cache> cache_;
};

/// A new child that shows a text.
Text& AddText(engine::Object& parent, std::string name, std::string_view text = {});

}  // namespace ui
