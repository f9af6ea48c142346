/*
 * Keeps definitions and player's values in lists, with maps from id to list position for lookup.
 * Definitions are indexed once, when the asset is loaded, while values are added on first write or
 * replaced as a whole. Each single write marks the store dirty and restarts one shared countdown,
 * after which SaveManager stores the values.
 */
#include "framework/variables/SaveController.h"

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "framework/time/NTimeManager.h"
#include "framework/variables/SaveManager.h"

namespace Velomark::VeloFramework {
namespace {

/// The countdown ends with the application, whose clock it runs on.
struct WriteBehind {
    std::unique_ptr<engine::Timer> aTimer;
};

// Writes at 0, 2 and 4 seconds lead to one store at about 7 seconds, since each drops the running
// timer and starts another. The callback only queues the work for the update, as SaveManager is
// for the main thread only.
void RestartCountdown() {
    const auto handOver = [] { TimeManager::NTimeManager::ExecuteInUpdate(SaveManager::SerializeIfDirty); };
    auto& timer = engine::App().Service<WriteBehind>().aTimer;
    timer.reset();
    timer =
        engine::DeviceClock().StartTimer(engine::TimeSpan::FromMilliseconds(SaveController::saveVarTimer), handOver);
}

}  // namespace

void SaveController::StopSaveTimer() {
    // The flag is cleared along with the timer because a store already queued for the update is
    // not withdrawn; it checks this flag and then does nothing.
    dirty = false;
    engine::App().Service<WriteBehind>().aTimer.reset();
}

SaveController::SaveController(const engine::Json& asset) {
    asset.Read("Collections", Collections.Collections);
    for (const engine::Json& definition : asset.Items("Variables")) Variables.emplace_back(definition);
    IndexDefinitions();
}

void SaveController::IndexDefinitions() {
    Collections.Reindex();
    for (size_t i = 0; i < Variables.size(); ++i) {
        const VariableBase& definition = Variables[i];
        VariablesId.try_emplace(definition.IdVariable(), i);
        VariablesStringId.try_emplace(definition.StringIdVariable(), i);
        Collection* collection = Collections.GetCollection(definition.NameCollection());
        // A definition that names an unknown collection is added to none, but stays reachable by
        // its id.
        if (collection && !collection->ContainVariable(definition)) collection->AddVarID(definition);
    }
}

VariableBase* SaveController::GetVariable(engine::Guid id) {
    const auto found = VariablesId.find(id);
    return found == VariablesId.end() ? nullptr : &Variables[found->second];
}

VariableBase* SaveController::GetVariable(std::string_view idText) {
    const auto found = VariablesStringId.find(idText);
    return found == VariablesStringId.end() ? nullptr : &Variables[found->second];
}

engine::Guid SaveController::GetVariableID(std::string_view collectionName, std::string_view variableName) {
    const Collection* collection = Collections.GetCollection(collectionName);
    return collection ? collection->GetVariableID(variableName) : engine::Guid();
}

std::vector<VariableBase*> SaveController::VariablesFromOwner(VarOwner owner) {
    std::vector<VariableBase*> definitions;
    for (VariableBase& definition : Variables)
        if (definition.Owner() == owner) definitions.push_back(&definition);
    return definitions;
}

std::vector<engine::Guid> SaveController::VariablesIDFromOwner(VarOwner owner) {
    std::vector<engine::Guid> ids;
    for (const VariableBase* definition : VariablesFromOwner(owner)) ids.push_back(definition->IdVariable());
    return ids;
}

MaybeText SaveController::GetVariableValue(engine::Guid id) const {
    const auto found = UserValuesCollectionID.find(id);
    return found == UserValuesCollectionID.end() ? std::nullopt : UserValuesCollection[found->second].value;
}

void SaveController::SetVariableValue(engine::Guid id, MaybeText text) {
    dirty = true;
    // The present size is the position that emplace_back fills next: with three values, a new id
    // gets index 3. A known id keeps its position and only its text changes.
    const auto [entry, isNew] = UserValuesCollectionID.try_emplace(id, UserValuesCollection.size());
    if (isNew) UserValuesCollection.emplace_back().SetIdVariable(id);
    UserValuesCollection[entry->second].value = std::move(text);
    RestartCountdown();
}

// The old positions mean nothing in the new list, so the index is rebuilt. An entry with a
// malformed id cannot be looked up, but it stays in the list that Values hands out for storing.
void SaveController::ReplaceValues(std::vector<UserVariableBase> values) {
    UserValuesCollection = std::move(values);
    UserValuesCollectionID.clear();
    for (size_t i = 0; i < UserValuesCollection.size(); ++i) {
        const std::string& idText = UserValuesCollection[i].idVariable;
        if (const auto id = engine::Guid::Parse(idText)) {
            UserValuesCollectionID.try_emplace(*id, i);
        } else {
            engine::log::Warning("A stored value has the id '{}', which is not a GUID", idText);
        }
    }
}

}  // namespace Velomark::VeloFramework
