#pragma once

#include "framework/variables/SaveManager.h"

namespace Velomark::VeloFramework {

/// Stands for one variable in code. It holds no value: every read and write goes to the store.
template <class T>
class PersistentVariable {
public:
    /// `token` is the GUID; the two names are only for display, and the default for when the variable does not exist.
    PersistentVariable(std::string_view token, std::string collection, std::string name, T defaultValue = T())
        : collection(std::move(collection)),
          name(std::move(name)),
          defaultValue(std::move(defaultValue)),
          idVariable(engine::Guid::Parse(token).value_or(engine::Guid())) {}

    const std::string& Collection() const { return collection; }
    const std::string& Name() const { return name; }
    const T& DefaultValue() const { return defaultValue; }
    engine::Guid IdVariable() const { return idVariable; }

    T Value() const { return SaveManager::GetPersistentVariable<T>(idVariable, defaultValue); }
    void SetValue(const T& value) const { SaveManager::SetPersistentVariable<T>(idVariable, value); }
    /// The definition, or null.
    VariableBase* Body() const { return SaveManager::GetPersistentVariableBase(idVariable); }
    MaybeText ToString() const { return Body() ? Body()->Value() : std::nullopt; }

    // Handles compare and hash by their present values.
    bool Equals(const PersistentVariable& other) const { return Equals(other.Value()); }
    bool Equals(const T& value) const { return Value() == value; }
    size_t GetHashCode() const { return std::hash<std::string>()(PersistentTypeData::TextOf(Value())); }

private:
    std::string collection, name;
    T defaultValue;
    engine::Guid idVariable;
};

}  // namespace Velomark::VeloFramework
