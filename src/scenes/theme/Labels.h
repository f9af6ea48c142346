#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "scenes/text/Texts.h"
#include "scenes/theme/Layout.h"
#include "scenes/theme/Palette.h"

namespace theme {

/// What a label says: plain text, or a localised one that follows the language. Leave a label that game code writes
/// plain, since a localised one is written again whenever it is shown.
class Words {
public:
    Words(const char* plain = "") : Words(std::string(plain)) {}
    Words(std::string plain) : plain_(std::move(plain)) {}
    Words(const StringT& localised) : localised_(localised) {}

    bool IsEmpty() const { return !localised_ && plain_.empty(); }
    void WriteTo(ui::Text& label) const;

private:
    std::string plain_;
    std::optional<StringT> localised_;
};

/// A way to set text. Vary one in place: `kBody.Aligned(TextAlign::Left).Colored(kCoral)`.
struct TextStyle {
    float size = 44;
    Color color = kInk;
    /// With an ink stroke behind it, as light text always needs.
    bool isRimmed = false;
    engine::TextAlign alignment = engine::TextAlign::Center;

    constexpr TextStyle Sized(float to) const { return {to, color, isRimmed, alignment}; }
    constexpr TextStyle Colored(Color to) const { return {size, to, isRimmed, alignment}; }
    constexpr TextStyle Aligned(engine::TextAlign to) const { return {size, color, isRimmed, to}; }
};
using engine::TextAlign;

// Ink, for light grounds.
inline constexpr TextStyle kHeading{56}, kBody{44}, kCaption{32};
// White with a rim, for coloured grounds.
inline constexpr TextStyle kDisplay{96, kWhite, true}, kTitle{60, kWhite, true}, kOnColor{44, kWhite, true};

/// Text that wraps and shrinks to stay in its box, which is naturally one line high.
ui::Text& Label(Node parent, std::string name, const Words& words, Spot spot = Fill(), TextStyle style = kBody);
/// Text that keeps its size and is as high as its lines: for columns, dialogs and scroll views.
ui::Text& Paragraph(Node parent, std::string name, const Words& words, float width = 760, TextStyle style = kBody);

/// The words on a button, a ribbon, a counter or the like: the first text on or below it.
ui::Text& LabelOf(Node node);

/// Keeps labels that stand together, such as a row of links, at one size in every language: the largest at which each
/// of those shown fits. `holder` is active while they are.
void ShareOneSize(Node holder, std::vector<engine::Ref<ui::Text>> labels);

}  // namespace theme
