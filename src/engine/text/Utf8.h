#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// Stands for each byte that is not valid UTF-8.
inline constexpr char32_t kReplacement = U'\uFFFD';

/// Removes the first character from a text that is not empty, and returns it.
char32_t TakeFirst(std::string_view& text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace engine::utf8
