#pragma once

#include "engine/core/Event.h"
#include "framework/variables/UserVariableBase.h"
#include "framework/variables/VariableRecords.h"

namespace Velomark {
enum class VarOwner { System, SaveManagerGUI, SaveManagerCode, InventoryManager, Tutorial, ActivitySystem };
}

namespace Velomark::VeloFramework {

class Collection;

/// The definition of one persistent variable, and the way to its value in the store.
class VariableBase : public engine::Tracked {
public:
    using VariableEvent = engine::Event<>;

    explicit VariableBase(const engine::Json& definition);

    /// After each write through this definition.
    VariableEvent ChangeVariableEvent;

    engine::Guid IdVariable() const { return guid_; }
    const std::string& StringIdVariable() const { return idVariable; }
    TypeData IdType() const { return idType; }
    const std::string& NameVariable() const { return nameVariable; }
    const std::string& Description() const { return description; }
    const std::string& NameCollection() const { return nameCollection; }
    const MaybeText& DefaultValue() const { return defaultValue; }
    VarOwner Owner() const { return owner; }
    std::optional<std::type_index> DataType() const { return PersistentTypeData::GetTypeFromEnum(idType); }
    std::string FullPath() const { return nameCollection + ":" + nameVariable; }
    /// Null when there is no collection of its name.
    VeloFramework::Collection* Collection() const;

    /// Whether a text is stored.
    bool saved() const;
    /// The stored text, else the default one.
    MaybeText Value() const;
    /// Stores any text, whether or not it is one of the variable's kind.
    void SetText(MaybeText text);

    template <class T>
    bool ValidateType() const {
        return PersistentTypeData::GetEnumFromType<T>() == idType;
    }
    /// A text that does not read as a `T` logs a warning and gives the default.
    template <class T>
    T GetValue() const {
        const std::optional<T> value = Read<T>(Value());
        return value ? *value : GetDefaultValue<T>();
    }
    template <class T>
    T GetValue(bool& def) const {
        def = !saved();
        return GetValue<T>();
    }
    template <class T>
    T GetDefaultValue() const {
        return Read<T>(defaultValue).value_or(T());
    }
    /// A value of another kind is converted, with a warning; one that cannot be is refused with an error.
    template <class T>
    void SetValue(const T& value) {
        if (ValidateType<T>()) {
            SetText(PersistentTypeData::TextOf(value));
        } else if constexpr (PersistentTypeData::kIsPlain<T>) {
            SetConverted(PersistentTypeData::Convert(value, idType));
        } else {
            SetConverted(std::nullopt);
        }
    }

    int CompareTo(const VariableBase& other) const { return idVariable.compare(other.idVariable); }
    bool Equals(const VariableBase& other) const { return owner == other.owner && Record() == other.Record(); }
    size_t GetHashCode() const { return Record().GetHashCode() ^ size_t(owner); }
    VariableRev GetVariableRev() const { return VariableRev(Record()); }
    explicit operator UserVariableBase() const { return {guid_.ToString(), defaultValue}; }

private:
    template <class T>
    std::optional<T> Read(const MaybeText& text) const {
        const std::optional<T> value = text ? PersistentTypeData::Read<T>(*text) : T();
        if (!value) WarnUnreadable(*text);
        return value;
    }
    void WarnUnreadable(const std::string& text) const;
    void SetConverted(const std::optional<PersistentTypeData::Plain>& value);
    VariableDisk Record() const {
        return {idVariable, nameVariable, defaultValue, idType, nameCollection, description};
    }

    std::string idVariable, nameVariable, description, nameCollection;
    VarOwner owner;
    TypeData idType;
    MaybeText defaultValue;
    engine::Guid guid_;
};

}  // namespace Velomark::VeloFramework
