#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "framework/variables/SaveManager.h"

// What the QA tools need of the framework's persistent-variable store and of its clock, in one place.
namespace VeloFramework::Cheats::VariableStore {

/// The preference that holds the store's values.
inline constexpr std::string_view kCollectionKey = "CollectionN";

/// The store's values as they were last stored: the body of a snapshot.
std::string BackupText();
/// Whether the store can take the text as its values.
bool IsBackup(std::string_view text);
/// Makes a backup text the store's values and writes them to the disk; then `onRestored` runs. A text that is no
/// backup changes nothing, and `onRestored` does not run.
void RestoreBackup(std::string_view text, const std::function<void()>& onRestored);
/// Applies the variable operations of a remote cheat in order.
bool ApplyOperations(const std::vector<Velomark::VeloFramework::SaveManager::OperationOnVariable>& operations);

/// The framework clock's local time, which a restored snapshot moves.
engine::DateTime CurrentTime();
/// The device's time as the framework clock reads it, which nothing moves.
engine::DateTime RealTime();

}  // namespace VeloFramework::Cheats::VariableStore
