/*
 * Forwards the QA tools' requests to the framework's save manager and clocks, and keeps no state
 * of its own.
 */
#include "qa/cheats/VariableStore.h"

#include "framework/time/CastleTime.h"
#include "framework/time/NTimeManager.h"
#include "framework/variables/SaveManager.h"
#include "framework/variables/UserVariableBase.h"

namespace VeloFramework::Cheats::VariableStore {

using Velomark::VeloFramework::SaveManager;

std::string BackupText() { return SaveManager::MakeBackup(); }

// Only tries to parse the text as value pairs; the store is left alone.
bool IsBackup(std::string_view text) { return Velomark::VeloFramework::ReadValuePairs(text).has_value(); }

void RestoreBackup(std::string_view text, const std::function<void()>& onRestored) {
    const engine::Tracked listener;  // hears only this restore
    // The callback must be added before the restore that triggers it. The removal below uses the
    // same listener as its key, so later restores do not call `onRestored`.
    SaveManager::OnSaveRestoreBackUp.Add(&listener, onRestored);
    SaveManager::RestoreBackup(text);
    SaveManager::OnSaveRestoreBackUp.Remove(&listener);
}

bool ApplyOperations(const std::vector<SaveManager::OperationOnVariable>& operations) {
    return SaveManager::VariablesAssimilation(operations);
}

engine::DateTime CurrentTime() { return Velomark::TimeManager::NTimeManager::CurrentTime(); }

engine::DateTime RealTime() { return CastleTime::Now(); }

}  // namespace VeloFramework::Cheats::VariableStore
