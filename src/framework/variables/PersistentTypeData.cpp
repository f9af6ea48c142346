/*
 * Turns plain values into their stored text and back, and converts them between kinds. A
 * conversion with a string on either side goes through the text form; one between other kinds goes
 * through a double, so bool, int, float and double convert among themselves. What cannot be read
 * or represented comes back empty, not as a default value.
 */
#include "framework/variables/PersistentTypeData.h"

#include <cmath>
#include <limits>

#include "engine/core/NumberText.h"

namespace Velomark::VeloFramework {
namespace {

using Plain = PersistentTypeData::Plain;

constexpr int kFloatDigits = 7, kDoubleDigits = 15;

template <class T>
std::optional<Plain> AsPlain(const std::optional<T>& value) {
    return value ? std::optional<Plain>(*value) : std::nullopt;
}

// True counts as 1 and false as 0; strings and dates have no number here.
std::optional<double> NumberOf(const Plain& value) {
    return std::visit(
        []<class T>(const T& held) -> std::optional<double> {
            if constexpr (std::is_arithmetic_v<T>) return double(held);
            return std::nullopt;
        },
        value);
}

std::optional<Plain> NumberAs(double number, TypeData kind) {
    switch (kind) {
        case TypeData::Int: {
            // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5
            // gives 4.
            const double whole = std::nearbyint(number);
            // The range test is negated so that NaN fails it too; casting a double outside the
            // range of int would be undefined.
            if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())) break;
            return int(whole);
        }
        case TypeData::Float:
            // Infinities and NaN pass, as a float can hold them, but a finite number beyond its
            // range, such as 1e39, is refused.
            if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max()) break;
            return float(number);
        case TypeData::Double: return number;
        case TypeData::Bool: return number != 0;
        default: break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::type_index> PersistentTypeData::GetTypeFromEnum(TypeData kind) {
    switch (kind) {
        case TypeData::Int: return typeid(int);
        case TypeData::Float: return typeid(float);
        case TypeData::String:
        // Objects are held as JSON text, so Convert treats them as strings.
        case TypeData::Null: return typeid(std::string);
        case TypeData::Bool: return typeid(bool);
        case TypeData::DateTime: return typeid(engine::DateTime);
        case TypeData::Double: return typeid(double);
    }
    return std::nullopt;
}

std::string PersistentTypeData::NameOf(TypeData kind) {
    switch (kind) {
        case TypeData::Int: return "Int";
        case TypeData::Float: return "Float";
        case TypeData::String: return "String";
        case TypeData::Bool: return "Bool";
        case TypeData::DateTime: return "DateTime";
        case TypeData::Double: return "Double";
        case TypeData::Null: return "Null";
    }
    return std::to_string(int(kind));
}

std::string PersistentTypeData::PlainText(const Plain& value) {
    // The index of the alternative doubles as the kind, so the order of Plain must match the first
    // six enumerators. Index 2, the string, falls to the default.
    switch (TypeData(value.index())) {
        case TypeData::Int: return std::to_string(std::get<int>(value));
        case TypeData::Float: return engine::GeneralText(std::get<float>(value), kFloatDigits);
        case TypeData::Bool: return engine::BoolText(std::get<bool>(value));
        case TypeData::DateTime: return std::get<engine::DateTime>(value).ToString();
        case TypeData::Double: return engine::GeneralText(std::get<double>(value), kDoubleDigits);
        default: return std::get<std::string>(value);
    }
}

std::optional<Plain> PersistentTypeData::ReadPlain(std::string_view text, TypeData kind) {
    switch (kind) {
        case TypeData::Int: return AsPlain(engine::ParseInt(text));
        case TypeData::Float: return AsPlain(engine::ParseFloat(text));
        case TypeData::String:
        case TypeData::Null: return std::string(text);
        case TypeData::Bool: return AsPlain(engine::ParseBool(text));
        case TypeData::DateTime: return AsPlain(engine::DateTime::Parse(text));
        case TypeData::Double: return AsPlain(engine::ParseDouble(text));
    }
    return std::nullopt;
}

std::optional<Plain> PersistentTypeData::Convert(const Plain& value, TypeData kind) {
    if (TypeData(value.index()) == kind) return value;
    if (std::holds_alternative<std::string>(value) || GetTypeFromEnum(kind) == std::type_index(typeid(std::string)))
        return ReadPlain(PlainText(value), kind);
    // Dates come out empty here, since neither date to number nor number to date has a path,
    // whereas a double of 2.6 becomes the int 3.
    const std::optional<double> number = NumberOf(value);
    return number ? NumberAs(*number, kind) : std::nullopt;
}

}  // namespace Velomark::VeloFramework
