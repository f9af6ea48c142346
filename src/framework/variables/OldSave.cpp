/*
 * Moves the player's values from the older store into the present one. The older text is parsed
 * into a tree, each entry's collection and name are looked up in the old definitions to find a
 * GUID, and the value is set under that GUID. The older preference is deleted only after the new
 * values and a copy of its text are set, so a failed parse leaves it for the next load.
 */
#include "framework/variables/OldSave.h"

#include "engine/core/Log.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Preferences.h"
#include "framework/variables/SaveManager.h"

namespace Velomark::VeloFramework {
namespace {

using engine::Prefs;

constexpr std::string_view kOldKey = "Collection", kOldCopyKey = "OldCollection";

// An entry is skipped, and the others go on, when the old definitions lack its name, when idData
// is not a GUID, or when the present store has no such variable.
void Migrate(const std::string& collection, const std::string& name, const std::string& value,
             const OldSave& definitions) {
    const OldSave::MValue* knownCollection = definitions.DataBase.Find(collection);
    const OldSave::MValue2* known = knownCollection ? knownCollection->Collection.Find(name) : nullptr;
    if (!known) {
        engine::log::Info("{}\"{}:{}\" don't exist in NewCollection File (Or not parse Guid assigned)",
                          knownCollection ? "The Variable " : "The Collection ", collection, name);
        return;
    }
    const auto id = engine::Guid::Parse(known->idData);
    if (id && SaveManager::ExistPersistentVariable(*id)) SaveManager::SaveScritableFile().SetVariableValue(*id, value);
}

std::optional<OldSave> LoadOldDefinitions() {
    std::optional<OldSave> definitions;
    if (engine::assets::Exists("SaveManager/Collections.json"))
        engine::Guard([&] { definitions = engine::assets::LoadJson("SaveManager/Collections").As<OldSave>(); });
    return definitions;
}

}  // namespace

bool OldSaveParser::OnParse(const std::string& json, const OldSave& OldSaveCollection) {
    OldSave save;
    if (!engine::Guard([&] { save = engine::Json::Parse(json, kOldKey).As<OldSave>(); })) return false;
    engine::log::Info("JSON:{}", json);
    engine::log::Info("Save: {}", "(OldSave)");

    // Entries are written in list order, so a repeated name ends with its last value: of a=1 and
    // then a=2, 2 remains.
    for (size_t i = 0; i < save.DataBase.Size(); ++i) {
        const OldSave::Collection& variables = save.DataBase.m_values[i].Collection;
        for (size_t j = 0; j < variables.Size(); ++j)
            Migrate(save.DataBase.m_keys[i], variables.m_keys[j], variables.m_values[j].defaultData, OldSaveCollection);
    }
    return true;
}

void SaveManager::OldSave() {
    if (!CheckCollection()) return;
    engine::log::Info("Exist");
    const auto definitions = LoadOldDefinitions();
    engine::log::Info("Scriptble: {}", definitions ? "Collections (OldSave)" : "");
    const std::string text = OldSavePlayerPref();
    if (!definitions || !OldSaveParser::OnParse(text, *definitions)) return;

    engine::log::Info("Reading");
    // The moved values are only in memory until this call, which also ends the countdown that
    // their writes began.
    Serialize();
    SetOldSaveBackup(text);
    engine::log::Info("Set : {}", text);
    Prefs().DeleteKey(kOldKey);
    engine::log::Info("Delete");
    Prefs().Save();
}

bool SaveManager::CheckCollection() { return Prefs().HasKey(kOldKey); }

void SaveManager::RestoreOldSave() {
    if (!Prefs().HasKey(kOldCopyKey)) return;  // an older store that is still to be moved must not be wiped
    // The next load writes these values over any that the same variables have received since.
    SetOldSavePlayerPref(OldSaveBackup());
    Prefs().DeleteKey(kOldCopyKey);
    Prefs().Save();
}

std::string SaveManager::OldSavePlayerPref() { return Prefs().GetString(kOldKey); }

void SaveManager::SetOldSavePlayerPref(std::string_view text) { Prefs().SetString(kOldKey, text); }

std::string SaveManager::OldSaveBackup() { return Prefs().GetString(kOldCopyKey); }

void SaveManager::SetOldSaveBackup(std::string_view text) { Prefs().SetString(kOldCopyKey, text); }

}  // namespace Velomark::VeloFramework
