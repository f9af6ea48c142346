/*
 * Converts between UTF-8 and code points with ICU's macros; `Decode` takes one character after
 * another off the front of its own view.
 */
#include "engine/text/Utf8.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace engine::utf8 {

char32_t TakeFirst(std::string_view& text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    // No character needs more bytes than this, and the cap keeps a long text's size within the
    // macro's 32-bit index.
    const auto available = static_cast<int32_t>(std::min<size_t>(text.size(), U8_MAX_LENGTH));
    int32_t taken = 0;
    UChar32 character = 0;
    // Takes at least one byte, even from malformed input, so `Decode` always comes to an end.
    U8_NEXT_OR_FFFD(bytes, taken, available, character);
    text.remove_prefix(static_cast<size_t>(taken));
    return static_cast<char32_t>(character);
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeFirst(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) {
        char bytes[U8_MAX_LENGTH];
        size_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, character);
        text.append(bytes, length);
    }
    return text;
}

}  // namespace engine::utf8
