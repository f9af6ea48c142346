/*
 * Keeps a text twice, as code points that the caret indexes and as UTF-8 for readers. Edits change
 * the code points first and then encode them anew, so the two agree after each call.
 */
#include "engine/text/TextEditor.h"

#include <algorithm>
#include <utility>

#include "engine/text/Utf8.h"

namespace engine {

void TextEditor::Assign(std::string_view text) {
    characters_ = utf8::Decode(text);
    text_ = utf8::Encode(characters_);
    caret_ = characters_.size();
}

void TextEditor::SetCaret(size_t caret) { caret_ = std::min(caret, characters_.size()); }

bool TextEditor::Type(std::string_view typed, const Rules& rules) {
    const size_t before = caret_;
    // Each character is judged against the text as it has grown so far: "1.5.2" typed into an
    // empty decimal field leaves "1.52".
    for (char32_t character : utf8::Decode(typed))
        if (Accepts(character, rules)) characters_.insert(caret_++, 1, character);
    if (caret_ == before) return false;
    text_ = utf8::Encode(characters_);
    return true;
}

bool TextEditor::Backspace() {
    if (caret_ == 0) return false;
    characters_.erase(--caret_, 1);
    text_ = utf8::Encode(characters_);
    return true;
}

bool TextEditor::Accepts(char32_t character, const Rules& rules) const {
    if (rules.characterLimit > 0 && std::cmp_greater_equal(characters_.size(), rules.characterLimit)) return false;
    if (rules.contentType == ContentType::Standard)
        return character == '\n' ? rules.multiline : character >= ' ' && character != '\x7F';

    // With the caret before a leading minus nothing may be inserted, or "-5" could become "3-5".
    if (caret_ == 0 && characters_.starts_with('-')) return false;
    if (character == '-') return caret_ == 0;
    if (character == '.')
        return rules.contentType == ContentType::DecimalNumber && characters_.find('.') == std::u32string::npos;
    return character >= '0' && character <= '9';
}

}  // namespace engine
