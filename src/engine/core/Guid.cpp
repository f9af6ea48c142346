/*
 * Converts identifiers to and from hexadecimal text, reading them as two 64-bit halves of 16
 * digits each.
 */
#include "engine/core/Guid.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/Strings.h"

namespace engine {
namespace {

bool ReadHalf(std::string_view digits, uint64_t& half) {
    const char* end = digits.data() + digits.size();
    // Reading stops at the first character that is not a hexadecimal digit, so stopping early
    // means failure.
    return std::from_chars(digits.data(), end, half, 16).ptr == end;
}

}  // namespace

std::optional<Guid> Guid::Parse(std::string_view text) {
    text = Trim(text);
    if ((text.starts_with('{') && text.ends_with('}')) || (text.starts_with('(') && text.ends_with(')')))
        text = text.substr(1, text.size() - 2);
    const std::string digits = ReplaceAll(text, "-", "");
    Guid guid;
    if (digits.size() != 32 || !ReadHalf(digits.substr(0, 16), guid.high) || !ReadHalf(digits.substr(16), guid.low))
        return std::nullopt;
    // Hyphens were dropped wherever they stood; comparing with ToString accepts them only in the
    // 8-4-4-4-12 grouping.
    if (text != digits && !EqualsIgnoreCase(text, guid.ToString())) return std::nullopt;
    return guid;
}

std::string Guid::ToString() const {
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xffff, low >> 48,
                       low & 0xffff'ffff'ffff);
}

}  // namespace engine
