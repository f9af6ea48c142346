/*
 * Takes the line boundaries that ICU finds and drops those inside a Korean word or before a
 * character that may not begin a line. ICU counts UTF-16 units while callers count characters, so
 * Utf16Text converts the text and remembers the way back. One iterator serves all calls, and
 * without it FindBreaks reports no breaks.
 */
#include "engine/text/LineBreaker.h"

#include <unicode/utf16.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/text/TextLibraries.h"

namespace engine {
namespace {

bool IsHangul(char32_t character) { return Text().uscript_hasScript(static_cast<UChar32>(character), USCRIPT_HANGUL); }

bool IsInsideKoreanWord(char32_t before, char32_t after) {
    // Hangul on one side is enough, so digits or Latin letters attached to a Korean word stay with
    // it. After whitespace the break stands.
    return (IsHangul(before) || IsHangul(after)) && !Text().u_isWhitespace(static_cast<UChar32>(before));
}

int LineBreakClass(char32_t character) {
    return Text().u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK);
}

/// Small kana, the long-vowel mark, iteration marks and closing punctuation, which looser rules let begin a line.
bool NeverStartsALine(char32_t character) {
    switch (LineBreakClass(character)) {
        case U_LB_CONDITIONAL_JAPANESE_STARTER:
        case U_LB_NONSTARTER:
        case U_LB_CLOSE_PUNCTUATION:
        case U_LB_CLOSE_PARENTHESIS:
        case U_LB_EXCLAMATION:
        case U_LB_INFIX_NUMERIC: return true;
        default: return false;
    }
}

/// A text as ICU reads it, and the character that each of its units belongs to.
struct Utf16Text {
    std::u16string units;
    std::vector<size_t> characterAt;

    explicit Utf16Text(std::u32string_view text) {
        for (size_t i = 0; i < text.size(); ++i) {
            char16_t pair[U16_MAX_LENGTH];
            size_t length = 0;
            U16_APPEND_UNSAFE(pair, length, text[i]);
            units.append(pair, length);
            // Gives the units just added the index of their character. One above U+FFFF takes two
            // units, so A, U+20000, B yields 0, 1, 1, 2.
            characterAt.resize(units.size(), i);
        }
    }
};

}  // namespace

LineBreaker::LineBreaker() {
    UErrorCode status = U_ZERO_ERROR;
    iterator_ = Text().ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
    if (U_FAILURE(status)) log::Error("Cannot load the line-breaking rules: {}", Text().u_errorName(status));
}

LineBreaker::~LineBreaker() { Text().ubrk_close(iterator_); }

std::vector<bool> LineBreaker::FindBreaks(std::u32string_view text) {
    std::vector<bool> breaks(text.size());
    if (!iterator_) return breaks;

    const Utf16Text utf16(text);
    const auto length = static_cast<int32_t>(utf16.units.size());
    UErrorCode status = U_ZERO_ERROR;
    // The iterator reads these units in place, so `utf16` has to live until the loop is done.
    Text().ubrk_setText(iterator_, utf16.units.data(), length, &status);
    // The first call moves past the start of the text, so `i` is at least 1 and `text[i - 1]`
    // exists. The boundary at the very end is left out because no character follows it. The first
    // entry therefore stays false.
    for (int32_t unit = Text().ubrk_next(iterator_); unit != UBRK_DONE && unit < length;
         unit = Text().ubrk_next(iterator_)) {
        const size_t i = utf16.characterAt[static_cast<size_t>(unit)];
        breaks[i] = !IsInsideKoreanWord(text[i - 1], text[i]) && !NeverStartsALine(text[i]);
    }
    return breaks;
}

bool LineBreaker::IsIdeographic(char32_t character) { return LineBreakClass(character) == U_LB_IDEOGRAPHIC; }

}  // namespace engine
