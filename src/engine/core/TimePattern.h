#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One piece of a date or duration pattern: a run of one field letter ("yyyy"), or a single literal character.
struct PatternToken {
    char letter = 0;
    int width = 0;  ///< 0 for a literal

    bool IsLiteral() const { return width == 0; }
};

/// Splits a pattern into runs of `fieldLetters` and literals. A backslash makes the next character a literal.
std::vector<PatternToken> SplitPattern(std::string_view pattern, std::string_view fieldLetters);

/// The first `digits` (at most 7) decimals of the second in a non-negative tick count.
std::string FractionDigits(int64_t ticks, int digits);

}  // namespace engine
