#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>

#include "engine/core/DateTime.h"
#include "engine/storage/Json.h"

namespace Velomark::VeloFramework {

/// A variable's text may be absent, which is not the same as empty.
using MaybeText = std::optional<std::string>;

/// The kinds of value that a variable can hold, and their stored text forms.
struct PersistentTypeData {
    /// `Null` is any object, held as JSON.
    enum class TypeData { Int, Float, String, Bool, DateTime, Double, Null = 99 };
    /// A value of one of the six plain kinds, in the order of `TypeData`.
    using Plain = std::variant<int, float, std::string, bool, engine::DateTime, double>;

    template <class T>
    static constexpr TypeData GetEnumFromType() {
        if (std::same_as<T, int>) return TypeData::Int;
        if (std::same_as<T, float>) return TypeData::Float;
        if (std::same_as<T, std::string>) return TypeData::String;
        if (std::same_as<T, bool>) return TypeData::Bool;
        if (std::same_as<T, engine::DateTime>) return TypeData::DateTime;
        if (std::same_as<T, double>) return TypeData::Double;
        return TypeData::Null;
    }
    template <class T>
    static constexpr bool kIsPlain = GetEnumFromType<T>() != TypeData::Null;

    static std::optional<std::type_index> GetTypeFromEnum(TypeData kind);
    /// The number of a kind that has no name.
    static std::string NameOf(TypeData kind);

    static std::string PlainText(const Plain& value);
    static std::optional<Plain> ReadPlain(std::string_view text, TypeData kind);
    /// None when the value has no counterpart of that kind.
    static std::optional<Plain> Convert(const Plain& value, TypeData kind);

    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (kIsPlain<T>) {
            return PlainText(value);
        } else {
            return engine::Json(value).Dump();
        }
    }

    /// None when the text is not one of a `T`.
    template <class T>
    static std::optional<T> Read(const std::string& text) {
        if constexpr (kIsPlain<T>) {
            const auto value = ReadPlain(text, GetEnumFromType<T>());
            return value ? std::optional(std::get<T>(*value)) : std::nullopt;
        } else {
            try {
                return text.empty() ? T() : engine::Json::Parse(text).As<T>();
            } catch (const engine::JsonError&) {
                return std::nullopt;
            }
        }
    }
};

using TypeData = PersistentTypeData::TypeData;

}  // namespace Velomark::VeloFramework
