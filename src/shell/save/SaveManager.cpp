/*
 * Holds the one save tree, `data`, and moves it between memory and the save file. LoadGame puts in
 * place either the stored tree, once it is read and brought into range, or a new one from NewSave.
 * Both go through ReplaceTree, which keeps the old tree alive. Only SaveGame writes the tree, so a
 * new or reset game is not stored until that is called.
 */
#include "shell/save/SaveManager.h"

#include "engine/core/Log.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Device.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "qa/panel/CheatPanel.h"
#include "shell/content/Catalogues.h"
#include "shell/save/SaveRanges.h"

engine::Resettable<SaveManager::Data> SaveManager::data;

namespace {

constexpr const char* kSaveKey = "save";
constexpr const char* kStartingBook = "b1";
constexpr int kStartingEnergy = 5;
constexpr int kStartingTickets = 3;

/// A running level may still point into a tree that the testers' tools have replaced.
engine::Resettable<std::deque<SaveManager::Data>> replacedTrees;

engine::SaveFile& File() { return engine::App().Service<engine::SaveFile>(); }

void ReplaceTree(SaveManager::Data tree) {
    // Moving a standard container hands over its elements where they lie, so pointers to records
    // inside its lists stay good. A deque's push_back does not move the trees kept earlier.
    replacedTrees->push_back(std::move(*SaveManager::data));
    SaveManager::data = std::move(tree);
}

bool LoadStoredTree() {
    // Filled apart from `data`, so that a failed load leaves the present tree untouched.
    SaveManager::Data tree;
    if (!File().Load(kSaveKey, [&](const engine::Json& json) { tree = SaveManager::Data::FromJson(json); }))
        return false;
    BringIntoRange(tree, Catalogues::Get().levelData);
    ReplaceTree(std::move(tree));
    return true;
}

}  // namespace

void SaveManager::SaveGame(bool /*saveLastOnline*/) {
    engine::log::Info("<color=red>SaveGame</color>");
    File().Save(kSaveKey, data->ToJson());
}

void SaveManager::LoadGame() {
    engine::log::Info("<color=green>LoadGame</color>");
    if (File().KeyExists(kSaveKey) && LoadStoredTree()) {
        engine::log::Info("Load Game");
        StringT::language = data->settingData.language;
    } else {
        engine::log::Info("New Game");
        NewSave();
    }
    if (Pemblenook::CheatsManager::Instance) Pemblenook::CheatsManager::Instance->data = &*data;
}

void SaveManager::NewSave() {
    engine::log::Info("Created new save");
    ReplaceTree({.createdOA = GetDateTimeNow(),
                 .energy = kStartingEnergy,
                 .adsTicket = kStartingTickets,
                 .selectedBookGUID = kStartingBook});
    // Comes after ReplaceTree, because it writes the language into the new tree.
    CheckLanguage();
}

void SaveManager::CheckLanguage() {
    const engine::DeviceLanguage device = engine::ThisDevice().Language();
    StringT::language = data->settingData.language = StringT::ForDevice(device);
    engine::log::Info("CheckLanguage, System: {}, Setting: {}, StringT: {}", engine::ToString(device),
                      StringT::NameOf(data->settingData.language), StringT::NameOf(StringT::language));
}

void SaveManager::DeletePlayerPref() {
    engine::Prefs().DeleteAll();
    File().DeleteKey(kSaveKey);
    NewSave();
}

// Call it only when no level uses a replaced tree any more: pointers into those trees dangle
// afterwards.
void SaveManager::ReleaseReplacedTrees() { replacedTrees->clear(); }

// An OLE Automation date counts in days, so 12 additional hours add 0.5 to the result.
double SaveManager::GetDateTimeNow(int additionalHours) { return engine::Now().AddHours(additionalHours).ToOADate(); }
