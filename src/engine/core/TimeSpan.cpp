/*
 * Turns counts of a unit into ticks, and spans into text. ToString chooses a pattern to suit the
 * value and passes it to Format, which splits it into tokens and has FieldText write each field.
 */
#include "engine/core/TimeSpan.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/TimePattern.h"

namespace engine {
namespace {

// Half the range of the tick count, so that the sum of two spans cannot overflow.
constexpr double kLongestTicks = 4.6e18;

std::string FieldText(TimeSpan span, PatternToken token) {
    // The run's length is a minimum width: "d" still writes 12 days as "12".
    const auto padded = [&](int value) { return fmt::format("{:0{}}", value, token.width); };
    switch (token.letter) {
        case 'd': return padded(span.Days());
        case 'h': return padded(span.Hours());
        case 'm': return padded(span.Minutes());
        case 's': return padded(span.Seconds());
        default: return FractionDigits(span.Ticks(), token.width);
    }
}

}  // namespace

TimeSpan TimeSpan::Of(double count, int64_t unit) {
    if (std::isnan(count)) return {};
    // Clamped before rounding, because llround has no defined result for values beyond 64 bits,
    // infinity included.
    return TimeSpan(std::llround(std::clamp(count * static_cast<double>(unit), -kLongestTicks, kLongestTicks)));
}

std::string TimeSpan::ToString() const {
    // Format drops the sign, so the minus goes into the pattern as a literal.
    std::string pattern = ticks_ < 0 ? "-" : "";
    if (Days() != 0) pattern += "d.";
    pattern += "hh:mm:ss";
    if (ticks_ % kTicksPerSecond != 0) pattern += ".fffffff";
    return Format(pattern);
}

std::string TimeSpan::Format(std::string_view pattern) const {
    const TimeSpan length = ticks_ < 0 ? -*this : *this;
    std::string text;
    for (const PatternToken token : SplitPattern(pattern, "dhmsf"))
        text += token.IsLiteral() ? std::string(1, token.letter) : FieldText(length, token);
    return text;
}

}  // namespace engine
