/*
 * Writes numbers as text and reads them back without regard to the locale. The writers of real
 * numbers deal with NaN and the infinities before formatting. Whole and real numbers are read by
 * the same Convert, which must use up the entire text; ParseReal first handles the three special
 * words and removes grouping commas.
 */
#include "engine/core/NumberText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Strings.h"

namespace engine {
namespace {

std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

template <class T>
std::string Shortest(T value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // Negative zero also equals 0 and so loses its sign. Upper case turns "1e+21" into "1E+21".
    return value == 0 ? "0" : ToUpper(fmt::format("{}", value));
}

/// Converts a whole trimmed text. Words such as "inf", which the standard library would take, are refused.
template <class T>
std::optional<T> Convert(std::string_view text) {
    const size_t signs = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    // Looking behind the sign also refuses "+-5", which would otherwise read as -5 once the plus
    // is gone.
    if (text.size() == signs || !(IsDigit(text[signs]) || text[signs] == '.')) return std::nullopt;
    // std::from_chars takes a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

std::string WithoutGrouping(std::string_view text) {
    // Without a point or exponent this is npos, and commas may group throughout the text.
    const size_t wholeEnd = text.find_first_of(".eE");
    std::string digits;
    for (size_t i = 0; i < text.size(); ++i) {
        // A comma that does not follow a digit stays and makes Convert fail, as in "1,,2". Group
        // lengths are not checked: "1,2" reads as 12.
        const bool groups = text[i] == ',' && i < wholeEnd && i > 0 && IsDigit(text[i - 1]);
        if (!groups) digits += text[i];
    }
    return digits;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    text = Trim(text);
    if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<T>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<T>::infinity();
    return Convert<T>(WithoutGrouping(text));
}

}  // namespace

std::string ShortestText(double value) { return Shortest(value); }
std::string ShortestText(float value) { return Shortest(value); }

std::string GeneralText(double value, int digits) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

std::string FixedText(double value, int decimals) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    const double scale = std::pow(10.0, decimals);
    // 0.125 at two decimals becomes 12.5, then 13, then 0.13. From 1e15 on, the value goes to fmt
    // without this scaling.
    const double rounded = std::abs(value) < 1e15 ? std::round(value * scale) / scale : value;
    // -0.001 at two decimals rounds to negative zero, which is replaced so that the text is "0.00"
    // without a minus.
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string ThousandsText(int64_t value) {
    std::string text = std::to_string(value);
    const size_t firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so earlier positions stay valid: 1234567 becomes 1234,567 and then
    // 1,234,567. The sign is not counted, so -123 gets no comma.
    for (size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, 1, ',');
    return text;
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

std::optional<int> ParseInt(std::string_view text) { return Convert<int>(Trim(text)); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Convert<int64_t>(Trim(text)); }
std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    return std::nullopt;
}

}  // namespace engine
