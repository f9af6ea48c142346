#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same on every device: "." is the decimal point and "," groups thousands.
// Values that are not finite are "NaN", "Infinity" and "-Infinity".
namespace engine {

/// The shortest text that reads back as the same value: "0.1", "250", "1E+21".
std::string ShortestText(double value);
std::string ShortestText(float value);
/// At most `digits` significant digits; scientific ("1E+07") when the exponent reaches `digits` or is below -4.
std::string GeneralText(double value, int digits);
/// Exactly `decimals` decimals, halves rounded away from zero: "4.99".
std::string FixedText(double value, int decimals);
/// "1,234,567".
std::string ThousandsText(int64_t value);
/// "True" or "False".
std::string BoolText(bool value);

// Each accepts surrounding white space and nothing else beside the value, which must fit its type.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
/// Also reads an exponent, and commas between the digits before the point.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// "True" or "False" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace engine
