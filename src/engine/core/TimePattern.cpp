/*
 * Breaks time patterns into tokens and writes fractions of a second, both for TimeSpan::Format.
 */
#include "engine/core/TimePattern.h"

#include <fmt/format.h>

#include "engine/core/TimeSpan.h"

namespace engine {

std::vector<PatternToken> SplitPattern(std::string_view pattern, std::string_view fieldLetters) {
    std::vector<PatternToken> tokens;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char letter = pattern[i];
        if (letter == '\\' && i + 1 < pattern.size()) {
            tokens.push_back({pattern[++i], 0});
        } else if (fieldLetters.find(letter) == std::string_view::npos) {
            tokens.push_back({letter, 0});
        } else if (!tokens.empty() && tokens.back().letter == letter && !tokens.back().IsLiteral()) {
            ++tokens.back().width;
        } else {
            tokens.push_back({letter, 1});
        }
    }
    return tokens;
}

std::string FractionDigits(int64_t ticks, int digits) {
    // Padded before the cut, so leading zeros survive: 500,000 ticks are "0500000", and two digits
    // of that are "05".
    return fmt::format("{:07}", ticks % TimeSpan::kTicksPerSecond).substr(0, static_cast<size_t>(digits));
}

}  // namespace engine
