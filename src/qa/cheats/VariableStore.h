#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/storage/Json.h"

// What the QA tools need of the framework's persistent-variable store and of its clock, in one place.
namespace VeloFramework::Cheats::VariableStore {

/// The preference that holds the store's values.
inline constexpr std::string_view kCollectionKey = "CollectionN";

/// The store's values as they were last stored: the body of a snapshot.
std::string BackupText();
/// Makes a backup text the store's values and writes them to the disk; then `onRestored` runs.
void RestoreBackup(std::string_view text, const std::function<void()>& onRestored);
/// Applies the variable operations of a remote cheat in order. False when the store cannot take them.
bool ApplyOperations(const std::vector<engine::Json>& operations);

/// The framework clock's local time.
engine::DateTime CurrentTime();

}  // namespace VeloFramework::Cheats::VariableStore
