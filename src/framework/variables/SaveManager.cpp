/*
 * Loads the definitions and the player's values on first use, looks variables up and writes the
 * values back to the preferences. SaveScritableFile gives access to the store and triggers the
 * first load if needed. A load replaces the values, moves over an older store if there is one, and
 * then raises its event; restoring a backup goes through the same load.
 */
#include "framework/variables/SaveManager.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Preferences.h"

namespace Velomark::VeloFramework {
namespace {

using engine::Prefs;

constexpr std::string_view kValuesKey = "CollectionN";
constexpr std::string_view kDefinitionsAsset = "SaveManager/CollectionsNew";

void SetAsideDamagedValues() {
    int number = 1;
    // Formats the current number at each call, so the loop stops at the first free key and no
    // earlier copy is overwritten: with CollectionNDamaged1 taken, the text goes to
    // CollectionNDamaged2.
    const auto key = [&] { return fmt::format("{}Damaged{}", kValuesKey, number); };
    while (Prefs().HasKey(key())) ++number;
    Prefs().SetString(key(), Prefs().GetString(kValuesKey));
    engine::log::Error("The preference {} cannot be read; it is kept as {} and the store starts empty", kValuesKey,
                       key());
}

}  // namespace

void SaveManager::Initialize() {
    if (!Initialized) RestartCollection();
}

void SaveManager::RestartCollection() {
    scritableSaveController = GetSaveFileDefinition();
    if (!*scritableSaveController) scritableSaveController = std::make_unique<SaveController>();
    // Set before the load, because Deserialize would otherwise call Initialize, which would come
    // back here without end.
    Initialized = true;
    Deserialize();
}

std::unique_ptr<SaveController> SaveManager::GetSaveFileDefinition() {
    std::unique_ptr<SaveController> definitions;
    engine::Guard([&] { definitions = std::make_unique<SaveController>(engine::assets::LoadJson(kDefinitionsAsset)); });
    return definitions;
}

SaveController& SaveManager::SaveScritableFile() {
    Initialize();
    return **scritableSaveController;
}

void SaveManager::Serialize() {
    SetCollectionPlayerPref(WriteValuePairs(SaveScritableFile().Values()));
    SaveController::StopSaveTimer();
}

void SaveManager::SerializeIfDirty() {
    if (SaveController::dirty) Serialize();
}

void SaveManager::Deserialize() {
    if (!Initialized) return Initialize();  // which comes back here

    auto values = ReadValuePairs(CollectionPlayerPref());
    // Has to precede Serialize below, which overwrites the unreadable text.
    if (!values && CollectionPlayerPrefExist()) SetAsideDamagedValues();
    SaveScritableFile().ReplaceValues(values.value_or(std::vector<UserVariableBase>()));
    if (!values) Serialize();
    // Runs after ReplaceValues, which would discard the moved values, and before the event, so
    // that listeners find them in place.
    OldSave();
    OnDeserializeSave.Invoke();
}

bool SaveManager::CollectionPlayerPrefExist() { return Prefs().HasKey(kValuesKey); }

std::string SaveManager::CollectionPlayerPref() { return Prefs().GetString(kValuesKey); }

void SaveManager::SetCollectionPlayerPref(std::string_view text) { Prefs().SetString(kValuesKey, text); }

std::string SaveManager::MakeBackup() {
    // The first load may itself rewrite the preference, for instance by moving an older store, so
    // it has to happen before the read.
    Initialize();
    return CollectionPlayerPref();
}

void SaveManager::RestoreBackup(std::string_view json) {
    engine::log::Error("Restore");
    if (!ReadValuePairs(json)) return engine::log::Error("The backup cannot be read; the store stays as it was");
    SetCollectionPlayerPref(json);
    Prefs().Save();
    Deserialize();
    OnSaveRestoreBackUp.Invoke();
}

VariableBase* SaveManager::GetPersistentVariableBase(engine::Guid id) {
    // A failed lookup by name yields an empty GUID and so ends as null here.
    return id.IsEmpty() ? nullptr : SaveScritableFile().GetVariable(id);
}

VariableBase* SaveManager::GetPersistentVariableBase(std::string_view collectionName, std::string_view variableName) {
    return GetPersistentVariableBase(SaveScritableFile().GetVariableID(collectionName, variableName));
}

VariableBase* SaveManager::GetPersistentVariableBase(std::string_view index) {
    const std::vector<std::string> names = engine::Split(index, ':');
    // Shop:Coins is looked up by collection and name, and parts after a second colon are ignored.
    // An index without a colon must be the id as its definition spells it.
    return names.size() < 2 ? SaveScritableFile().GetVariable(index) : GetPersistentVariableBase(names[0], names[1]);
}

bool SaveManager::ExistCollection(std::string_view collectionName) {
    return SaveScritableFile().Collections.CollectionExist(collectionName);
}

MaybeText SaveManager::GetStringGlobalVar(const std::string& name) {
    if (!ExistVar(name)) return std::nullopt;
    const GlobalVar& variable = GlobalVars->at(name);
    // The converter was fixed when the variable was set, since the type inside the any is not
    // known at compile time here.
    return variable.toText(variable.value);
}

std::optional<std::type_index> SaveManager::GetGlobalType(const std::string& name) {
    if (!ExistVar(name) || GlobalVars->at(name).value.type() == typeid(nullptr)) return std::nullopt;
    return GlobalVars->at(name).value.type();
}

}  // namespace Velomark::VeloFramework
