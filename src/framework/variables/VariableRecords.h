#pragma once

#include <vector>

#include "engine/core/Guid.h"
#include "framework/variables/PersistentTypeData.h"

// What authoring tools describe variables with. The store itself needs none of it.

/// The value of an object variable whose default is plain text.
struct genericClass {
    std::string value;

    static genericClass FromJson(const engine::Json& json) { return {json.Get("value", "")}; }
    engine::Json ToJson() const { return engine::Json::Object({{"value", value}}); }
    const std::string& ToString() const { return value; }
    size_t GetHashCode() const { return std::hash<std::string>()(value); }
    bool operator==(const genericClass&) const = default;
};

/// A definition as it is kept in an asset of its own.
struct VariableDisk {
    std::string idVariable, variableName;
    Velomark::VeloFramework::MaybeText defaultValue;
    Velomark::VeloFramework::TypeData typeData{};
    std::string collectionName, description;

    size_t GetHashCode() const;
    bool operator==(const VariableDisk&) const = default;
};

/// The options of a field that is edited with the variable picker.
struct VariableBaseProperty {
    std::string variableProperty;
    bool filterCollection = false, filterType = false;
    bool autoacomplete = false, dropdown = false, multiple = false;
    std::vector<std::string> collections;
    std::vector<int> types;

    void VariableBasePropertyInitialice(bool completes, bool dropsDown, bool takesSeveral) {
        autoacomplete = completes;
        dropdown = dropsDown;
        multiple = takesSeveral;
    }
};

// Marks of how a field is edited.
struct DateTimeProperty {};
struct JSONProperty {};
struct ReadOnlyAttribute {};

namespace Velomark::VeloFramework {

struct IdGenerator {
    static engine::Guid Generate() { return engine::Guid::New(); }
    static int lastDigit(int n) { return n % 10; }
};

/// A variable that is to be created.
struct NewVariableGenericInfo {
    std::string collectionName, variableName;
    MaybeText defValueString;
    std::string description;
    engine::Guid idVariable;
    TypeData typeData{};

    bool operator==(const NewVariableGenericInfo&) const = default;
};

template <class T>
struct NewVariableInfo : NewVariableGenericInfo {
    NewVariableInfo(std::string collection, std::string name, T value, std::string about, engine::Guid id)
        : NewVariableGenericInfo{std::move(collection),
                                 std::move(name),
                                 TextOf(value),
                                 std::move(about),
                                 id,
                                 PersistentTypeData::GetEnumFromType<T>()},
          defaultValue(std::move(value)) {}

    T defaultValue;

private:
    static std::string TextOf(const T& value) {
        if constexpr (std::same_as<T, genericClass>) {
            return value.ToString();
        } else {
            return PersistentTypeData::TextOf(value);
        }
    }
};

/// A definition, for comparing with another.
struct VariableRev : NewVariableGenericInfo {
    explicit VariableRev(NewVariableGenericInfo values) : NewVariableGenericInfo(std::move(values)) {}
    explicit VariableRev(const VariableDisk& disk);

    void AssignValues(NewVariableGenericInfo values) { NewVariableGenericInfo::operator=(std::move(values)); }
    size_t GetHashCode() const;
    explicit operator VariableDisk() const {
        return {idVariable.ToString(), variableName, defValueString, typeData, collectionName, description};
    }
};

}  // namespace Velomark::VeloFramework
