#include "qa/cheats/VariableStore.h"

#include "engine/core/Log.h"
#include "engine/ports/Clock.h"
#include "engine/storage/Preferences.h"

namespace VeloFramework::Cheats::VariableStore {

std::string BackupText() { return engine::Prefs().GetString(kCollectionKey); }

void RestoreBackup(std::string_view text, const std::function<void()>& onRestored) {
    engine::Prefs().SetString(kCollectionKey, text);
    engine::Prefs().Save();
    if (onRestored) onRestored();
}

bool ApplyOperations(const std::vector<engine::Json>& operations) {
    if (operations.empty()) return true;
    engine::log::Warning("{} variable operations wait for the persistent-variable store", operations.size());
    return false;
}

engine::DateTime CurrentTime() { return engine::Now(); }

}  // namespace VeloFramework::Cheats::VariableStore
