/*
 * Converts the arguments of cheat methods between text and typed values, chosen by full type name.
 * ParseCheatValue goes through Read, where an unknown type and an unreadable text both become the
 * empty alternative; CheatTypeOf and CheatValueText go back by visiting the held one. A new type
 * has to be added to Read, IsSupportedCheatType, the variant and the CheatType names together.
 */
#include "qa/cheats/CheatValue.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace VeloFramework::Cheats {
namespace {

// Turns a failed parse into the empty alternative, and a successful one into the alternative of
// exactly type T.
template <class T>
CheatValue Wrap(const std::optional<T>& parsed) {
    if (parsed) return *parsed;
    return {};
}

// "System.Int32" with "12" gives the int 12, with "abc" an empty value. Strings are taken as they
// are and so cannot fail.
CheatValue Read(std::string_view fullType, std::string_view text) {
    if (fullType == CheatType<std::string>::kFullName) return std::string(text);
    if (fullType == CheatType<bool>::kFullName) return Wrap(engine::ParseBool(text));
    if (fullType == CheatType<float>::kFullName) return Wrap(engine::ParseFloat(text));
    if (fullType == CheatType<int>::kFullName) return Wrap(engine::ParseInt(text));
    if (fullType == CheatType<double>::kFullName) return Wrap(engine::ParseDouble(text));
    if (fullType == CheatType<engine::DateTime>::kFullName) return Wrap(engine::DateTime::Parse(text));
    return {};
}

}  // namespace

bool IsSupportedCheatType(std::string_view fullName) {
    for (std::string_view supported :
         {CheatType<std::string>::kFullName, CheatType<bool>::kFullName, CheatType<float>::kFullName,
          CheatType<int>::kFullName, CheatType<double>::kFullName, CheatType<engine::DateTime>::kFullName})
        if (fullName == supported) return true;
    return false;
}

std::string_view CheatTypeOf(const CheatValue& value) {
    return std::visit(
        []<class T>(const T&) -> std::string_view {
            if constexpr (std::is_same_v<T, std::monostate>)
                return "";
            else
                return CheatType<T>::kFullName;
        },
        value);
}

std::string CheatValueText(const CheatValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            // Only float and double reach the last branch; std::to_string would write 0.5 as
            // "0.500000".
            if constexpr (std::is_same_v<T, std::monostate>)
                return "";
            else if constexpr (std::is_same_v<T, std::string>)
                return held;
            else if constexpr (std::is_same_v<T, bool>)
                return engine::BoolText(held);
            else if constexpr (std::is_same_v<T, int>)
                return std::to_string(held);
            else if constexpr (std::is_same_v<T, engine::DateTime>)
                return held.ToString();
            else
                return engine::ShortestText(held);
        },
        value);
}

CheatValue ParseCheatValue(std::string_view fullType, std::string_view text) {
    CheatValue value = Read(fullType, text);
    if (std::holds_alternative<std::monostate>(value)) engine::log::Error("The value cannot be parsed.");
    return value;
}

}  // namespace VeloFramework::Cheats
