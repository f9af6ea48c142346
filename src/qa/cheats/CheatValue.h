#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/core/DateTime.h"

namespace VeloFramework::Cheats {

/// One argument of a cheat method, converted from its text; empty when the text could not be read.
using CheatValue = std::variant<std::monostate, std::string, bool, float, int, double, engine::DateTime>;

/// The names under which an argument type travels: a full name on the wire, a short one in the QA popup.
template <class T>
struct CheatType {
    static constexpr std::string_view kFullName = "", kShortName = "";
};
template <>
struct CheatType<std::string> {
    static constexpr std::string_view kFullName = "System.String", kShortName = "String";
};
template <>
struct CheatType<bool> {
    static constexpr std::string_view kFullName = "System.Boolean", kShortName = "Boolean";
};
template <>
struct CheatType<float> {
    static constexpr std::string_view kFullName = "System.Single", kShortName = "Single";
};
template <>
struct CheatType<int> {
    static constexpr std::string_view kFullName = "System.Int32", kShortName = "Int32";
};
template <>
struct CheatType<double> {
    static constexpr std::string_view kFullName = "System.Double", kShortName = "Double";
};
template <>
struct CheatType<engine::DateTime> {
    static constexpr std::string_view kFullName = "System.DateTime", kShortName = "DateTime";
};

/// Whether arguments of this full type name can be listed and converted.
bool IsSupportedCheatType(std::string_view fullName);
/// The full type name of a value; empty for an empty one.
std::string_view CheatTypeOf(const CheatValue& value);
/// The value's text, as `ParseCheatValue` reads it back.
std::string CheatValueText(const CheatValue& value);
/// Empty, with the error "The value cannot be parsed." logged, for a text that does not read as the type or a type
/// that is not supported.
CheatValue ParseCheatValue(std::string_view fullType, std::string_view text);

}  // namespace VeloFramework::Cheats
