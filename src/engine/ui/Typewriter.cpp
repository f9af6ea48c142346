/*
 * Reveals a text by raising its visibleCharacters as time passes. wait_ is the time left before
 * the next letter, and each letter shown adds to it. A finished text ends through Skip, so
 * onTextShown fires from one place.
 */
#include "engine/ui/Typewriter.h"

#include "engine/scene/Time.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Text.h"

namespace ui {
namespace {

constexpr std::u32string_view kStops = U".,!?:;…。、，！？";

/// A stop inside a word or a number, as in "1,250", gets no rest.
bool EndsClause(const engine::ShapedText& text, size_t shown) {
    // shown counts the letters already visible and must be at least 1. The last letter gets no
    // rest.
    return shown < text.characters.size() && kStops.find(text.characters[shown - 1].code) != kStops.npos &&
           (text.characters[shown].isBlank || text.characters[shown].startsWord);
}

}  // namespace

void Typewriter::ShowText(std::string_view text) {
    Box().SetText(text).visibleCharacters = 0;
    isShowing_ = true;
    wait_ = 0;
}

void Typewriter::Skip() {
    // The flag is cleared before the event, so a listener may call ShowText at once.
    if (!std::exchange(isShowing_, false)) return;
    Box().visibleCharacters = Text::kAll;
    onTextShown.Invoke();
}

void Typewriter::Hide() {
    Box().visibleCharacters = 0;
    isShowing_ = false;
}

void Typewriter::Update() {
    if (!isShowing_) return;
    const engine::ShapedText& text = Box().Shaped();
    size_t& shown = Box().visibleCharacters;
    wait_ -= engine::Time().deltaTime;
    // At 40 letters a second, a first frame of 0.06 s shows three letters and leaves a wait of
    // 0.015 s.
    while (wait_ <= 0 && shown < text.characters.size()) {
        ++shown;
        wait_ += 1 / lettersPerSecond + (EndsClause(text, shown) ? restSeconds : 0);
    }
    if (shown >= text.characters.size()) Skip();
}

Text& Typewriter::Box() const { return GetObject().GetOrAdd<Text>(); }

}  // namespace ui
