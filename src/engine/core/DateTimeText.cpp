// Writing and reading dates as text.
#include <fmt/format.h>

#include "engine/core/DateTime.h"
#include "engine/core/Strings.h"
#include "engine/core/TimePattern.h"

namespace engine {
namespace {

// Format and DateScanner both split patterns by these letters, so writing and reading agree on
// what is a field and what is literal.
constexpr std::string_view kFieldLetters = "yMdHhmsft";

std::string FieldText(DateTime time, PatternToken token) {
    const auto padded = [&](int value) { return fmt::format("{:0{}}", value, token.width); };
    switch (token.letter) {
        case 'y': return padded(token.width <= 2 ? time.Year() % 100 : time.Year());
        case 'M': return padded(time.Month());
        case 'd': return padded(time.Day());
        case 'H': return padded(time.Hour());
        // Hours 0 and 12 both give 12: (0 + 11) % 12 + 1 = 12, while 13 gives 24 % 12 + 1 = 1.
        case 'h': return padded((time.Hour() + 11) % 12 + 1);
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        case 'f': return FractionDigits(time.Ticks(), token.width);
        default: return time.Hour() < 12 ? "AM" : "PM";
    }
}

/// Reads the fields of a date from the front of a text.
class DateScanner {
public:
    explicit DateScanner(std::string_view text) : rest_(text) {}

    /// Takes the whole pattern, or nothing. Single letters accept one or two digits, a single "f" one to seven.
    bool Take(std::string_view pattern) {
        // A failed attempt may already have eaten text and set fields, so the whole scanner is
        // copied and put back. That lets Parse try one pattern after another.
        const DateScanner before = *this;
        for (const PatternToken token : SplitPattern(pattern, kFieldLetters)) {
            // Literals match in either letter case, so "T" also takes "t".
            if (token.IsLiteral() ? TakeWord({&token.letter, 1}) : TakeField(token)) continue;
            *this = before;
            return false;
        }
        return true;
    }

    std::optional<DateTime> Result() const {
        // Text left over fails the whole read, which is how Parse refuses what its optional parts
        // did not take. With AM or PM, an hour such as 13 is refused too.
        if (!rest_.empty() || (halfDayStart_ && hour_ > 12)) return std::nullopt;
        // 12 AM gives 12 % 12 + 0 = 0, 12 PM gives 0 + 12 = 12 and 1 PM gives 13.
        const int hour = halfDayStart_ ? hour_ % 12 + *halfDayStart_ : hour_;
        const auto time = DateTime::TryCreate(year_, month_, day_, hour, minute_, second_);
        // The fraction is in ticks, finer than the milliseconds that TryCreate takes, so it is
        // added afterwards.
        return time ? std::optional(*time + TimeSpan::FromTicks(fraction_)) : std::nullopt;
    }

private:
    bool TakeField(PatternToken token) {
        // A wider field needs exactly its width: "MM" refuses "5", "M" takes "5" or "05".
        const int most = token.width == 1 ? 2 : token.width;
        switch (token.letter) {
            case 'y': return TakeYear(token.width, most);
            case 'M': return TakeDigits(token.width, most, month_) > 0;
            case 'd': return TakeDigits(token.width, most, day_) > 0;
            case 'm': return TakeDigits(token.width, most, minute_) > 0;
            case 's': return TakeDigits(token.width, most, second_) > 0;
            case 'f': return TakeFraction(token.width);
            case 't': return TakeHalfDay();
            default: return TakeDigits(token.width, most, hour_) > 0;
        }
    }

    bool TakeYear(int least, int most) {
        if (TakeDigits(least, most, year_) == 0) return false;
        // Short years count from 2000, so "24" is 2024.
        if (most <= 2) year_ += 2000;
        return true;
    }

    bool TakeFraction(int width) {
        const int digits = TakeDigits(width, width == 1 ? kMostDigits : width, fraction_);
        // Scales to seven decimals, which makes the value a count of ticks: ".5" reads 5 and
        // becomes 5,000,000, half a second.
        for (int i = digits; i < kMostDigits; ++i) fraction_ *= 10;
        return digits > 0;
    }

    bool TakeHalfDay() {
        const bool morning = TakeWord("AM");
        if (!morning && !TakeWord("PM")) return false;
        halfDayStart_ = morning ? 0 : 12;
        return true;
    }

    /// The number of digits read; 0 when there are too few.
    int TakeDigits(int least, int most, int& value) {
        int count = 0;
        // Digits are consumed even when there turn out to be too few; Take undoes that. The cap of
        // seven digits also keeps the value within an int.
        for (value = 0; count < most && count < kMostDigits && !rest_.empty() && IsDigit(rest_.front()); ++count) {
            value = value * 10 + (rest_.front() - '0');
            rest_.remove_prefix(1);
        }
        return count >= least ? count : 0;
    }

    bool TakeWord(std::string_view word) {
        if (!EqualsIgnoreCase(rest_.substr(0, word.size()), word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    static constexpr int kMostDigits = 7;

    std::string_view rest_;
    // Fields that a pattern lacks keep these values, so a time alone falls on 0001-01-01.
    int year_ = 1, month_ = 1, day_ = 1, hour_ = 0, minute_ = 0, second_ = 0, fraction_ = 0;
    // Empty until AM or PM is read; then the hour at which that half of the day starts.
    std::optional<int> halfDayStart_;
};

}  // namespace

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    for (const PatternToken token : SplitPattern(pattern, kFieldLetters))
        text += token.IsLiteral() ? std::string(1, token.letter) : FieldText(*this, token);
    return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    DateScanner scanner(text);
    return scanner.Take(pattern) ? scanner.Result() : std::nullopt;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateScanner scanner(Trim(text));
    // Four digits are required for "yyyy", so "5/6/2024" fails the first two patterns at once and
    // is read as month, day, year.
    if (!scanner.Take("yyyy-M-d") && !scanner.Take("yyyy/M/d") && !scanner.Take("M/d/yyyy")) return std::nullopt;
    if (scanner.Take(" H:m") || scanner.Take("TH:m")) {
        if (scanner.Take(":s")) scanner.Take(".f");
        // "Z" is accepted but shifts nothing, as the result names no zone.
        if (!scanner.Take(" tt")) scanner.Take("Z");
    }
    return scanner.Result();
}

}  // namespace engine
