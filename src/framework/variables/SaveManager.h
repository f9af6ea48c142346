#pragma once

#include <any>

#include "framework/variables/SaveController.h"
#include "framework/variables/VarOperations.h"

namespace Velomark::VeloFramework {

/// The framework's store of persistent variables, kept in the preference "CollectionN" and loaded on first use.
/// It serves the testers' tools; the game's progress is in the other `SaveManager`. Main thread only.
///
/// A variable is named by its GUID, by its collection and name, or by an index: "collection:name" or its id text.
class SaveManager {
public:
    using SaveDeserialized = engine::Event<>;
    using SaveRestoreBackUp = engine::Event<>;

    struct OperationOnVariable {
        std::string idVariable, value;
        VarOperations operation = VarOperations::Assign;

        static OperationOnVariable FromJson(const engine::Json& json);
        std::optional<engine::Guid> guidVariable() const { return engine::Guid::Parse(idVariable); }
    };
    struct OperationsOnVariables {
        std::vector<OperationOnVariable> Variables;
    };

    static constexpr std::string_view idToDelete = "ToDelete";
    static inline engine::Resettable<bool> Initialized;
    /// After every load of the values.
    static inline SaveDeserialized OnDeserializeSave;
    static inline SaveRestoreBackUp OnSaveRestoreBackUp;

    // Loading and storing.
    static void Initialize();
    /// Loads all afresh; pointers to definitions and collections do not survive it.
    static void RestartCollection();
    /// A fresh copy of the definitions, or null when the asset is missing or malformed.
    static std::unique_ptr<SaveController> GetSaveFileDefinition();
    static SaveController& SaveScritableFile();
    static void Serialize();
    static void SerializeIfDirty();
    /// Drops the changes that were not stored yet.
    static void Deserialize();
    static bool CollectionPlayerPrefExist();
    static std::string CollectionPlayerPref();
    static void SetCollectionPlayerPref(std::string_view text);

    // Definitions; null when there is none.
    static VariableBase* GetPersistentVariableBase(engine::Guid id);
    static VariableBase* GetPersistentVariableBase(std::string_view collectionName, std::string_view variableName);
    static VariableBase* GetPersistentVariableBase(std::string_view index);
    template <class... Name>
    static bool ExistPersistentVariable(const Name&... name) {
        return GetPersistentVariableBase(name...) != nullptr;
    }
    static bool ExistCollection(std::string_view collectionName);

    // Typed values. `fallback` is for a variable that does not exist; `def` tells that no stored text was used.
    template <class T, class Name>
    static T GetPersistentVariable(const Name& idOrIndex, bool& def, T fallback) {
        return Get(GetPersistentVariableBase(idOrIndex), def, std::move(fallback));
    }
    template <class T, class Name>
    static T GetPersistentVariable(const Name& idOrIndex, T fallback) {
        bool def = false;
        return GetPersistentVariable<T>(idOrIndex, def, std::move(fallback));
    }
    template <class T>
    static T GetPersistentVariable(std::string_view collectionName, std::string_view variableName, bool& def,
                                   T fallback) {
        return Get(GetPersistentVariableBase(collectionName, variableName), def, std::move(fallback));
    }
    template <class T>
    static T GetPersistentVariable(std::string_view collectionName, std::string_view variableName, T fallback) {
        bool def = false;
        return GetPersistentVariable<T>(collectionName, variableName, def, std::move(fallback));
    }
    /// Does nothing for a missing variable, nor when only one of the value and the variable is an object.
    template <class T, class Name>
    static void SetPersistentVariable(const Name& idOrIndex, const T& value) {
        Set(GetPersistentVariableBase(idOrIndex), value);
    }
    template <class T>
    static void SetPersistentVariable(std::string_view collectionName, std::string_view variableName, const T& value) {
        Set(GetPersistentVariableBase(collectionName, variableName), value);
    }

    // Global variables, which live in memory only.
    template <class T>
    static void SetGlobalVar(const std::string& name, T value) {
        const auto toText = [](const std::any& held) -> MaybeText {
            if constexpr (std::is_null_pointer_v<T> ||
                          !(PersistentTypeData::kIsPlain<T> || std::constructible_from<engine::Json, T>)) {
                return std::nullopt;
            } else {
                return PersistentTypeData::TextOf(std::any_cast<const T&>(held));
            }
        };
        (*GlobalVars)[name] = {std::move(value), toText};
    }
    /// `fallback` also when a value of another type is stored.
    template <class T>
    static T GetGlobalVar(const std::string& name, T fallback) {
        const T* value = ExistVar(name) ? std::any_cast<T>(&GlobalVars->at(name).value) : nullptr;
        return value ? *value : fallback;
    }
    static MaybeText GetStringGlobalVar(const std::string& name);
    static std::optional<std::type_index> GetGlobalType(const std::string& name);
    static bool ExistVar(const std::string& name) { return GlobalVars->contains(name); }

    // The older store, in the preference "Collection". Each load of the values moves it over, if it is there.
    static void OldSave();
    static bool CheckCollection();
    /// Puts the copy of the older store back, for the next load to move over again.
    static void RestoreOldSave();
    static std::string OldSavePlayerPref();
    static void SetOldSavePlayerPref(std::string_view text);
    static std::string OldSaveBackup();
    static void SetOldSaveBackup(std::string_view text);

    /// The values as they were last stored.
    static std::string MakeBackup();
    /// A text that is not a backup logs an error and changes nothing.
    static void RestoreBackup(std::string_view json);

    // Search. Results are "collection:name"; no type stands for all.
    /// `key` is "collection:part of a name", or a part of either name. Case does not matter.
    static std::vector<std::string> GetPersistentVariableMatchWith(std::string_view key, bool CoincideOnlyAtStart,
                                                                   std::optional<std::type_index> type = {});
    /// Each with its GUID.
    static std::map<std::string, std::string> GetAllVariablesKeys(std::optional<std::type_index> type = {});

    // Remote operations.
    /// False when the text is not a batch.
    static bool JSONAssimilation(std::string_view json);
    static bool VariablesAssimilation(const std::vector<OperationOnVariable>& operations);
    static bool ApplyOperation(VariableBase& definition, const OperationOnVariable& operation);

private:
    struct GlobalVar {
        std::any value;
        MaybeText (*toText)(const std::any&);
    };

    template <class T>
    static T Get(const VariableBase* definition, bool& def, T fallback) {
        def = true;
        return definition ? definition->GetValue<T>(def) : fallback;
    }
    template <class T>
    static void Set(VariableBase* definition, const T& value) {
        static_assert(!std::is_array_v<T>, "pass a std::string");
        if (definition && PersistentTypeData::kIsPlain<T> == (definition->IdType() != TypeData::Null))
            definition->SetValue(value);
    }

    static inline engine::Resettable<std::unique_ptr<SaveController>> scritableSaveController;
    static inline engine::Resettable<std::map<std::string, GlobalVar>> GlobalVars;
};

}  // namespace Velomark::VeloFramework
