/*
 * Groups variables under a named collection and finds collections by name. A collection holds only
 * ids, in Vars and by name in VarsID, and asks SaveManager for the definitions behind them.
 * CollectionController adds an index from name to position, which has to follow changes in
 * Collections.
 */
#include "framework/variables/Collection.h"

#include "framework/variables/SaveManager.h"

namespace Velomark::VeloFramework {

Collection::Collection(std::string name, const std::vector<VariableBase*>& definitions)
    : nameCollection(std::move(name)) {
    AddVarsID(definitions);
}

Collection Collection::FromJson(const engine::Json& json) {
    Collection collection(json.Get<std::string>("nameCollection"));
    json.Read("description", collection.description);
    return collection;
}

engine::Guid Collection::GetVariableID(std::string_view name) const {
    const auto found = VarsID.find(name);
    // A default Guid means that the name is empty or unknown.
    return name.empty() || found == VarsID.end() ? engine::Guid() : found->second;
}

VariableBase* Collection::GetVariable(std::string_view name) const { return GetVariable(GetVariableID(name)); }

VariableBase* Collection::GetVariable(engine::Guid id) const {
    // An id outside this collection gives null, even if SaveManager knows it.
    return ContainVariable(id) ? SaveManager::GetPersistentVariableBase(id) : nullptr;
}

std::vector<VariableBase*> Collection::GetListVariables() const {
    std::vector<VariableBase*> definitions;
    // Ids that SaveManager cannot resolve are left out, so the list can be shorter than Vars.
    for (const engine::Guid id : Vars)
        if (VariableBase* definition = SaveManager::GetPersistentVariableBase(id)) definitions.push_back(definition);
    return definitions;
}

bool Collection::ContainVariable(engine::Guid id) const {
    return std::find(Vars.begin(), Vars.end(), id) != Vars.end();
}

void Collection::AddVarID(const VariableBase& definition) {
    // The first id recorded for a name stays; adding the same definition twice changes nothing.
    VarsID.try_emplace(definition.NameVariable(), definition.IdVariable());
    if (!ContainVariable(definition)) Vars.push_back(definition.IdVariable());
}

void Collection::AddVarsID(const std::vector<VariableBase*>& definitions) {
    for (const VariableBase* definition : definitions) AddVarID(*definition);
}

bool Collection::IsEditable() const {
    const auto definitions = GetListVariables();
    // An empty collection passes all_of, so it is editable unless its name equals idToDelete.
    return nameCollection != SaveManager::idToDelete &&
           std::all_of(definitions.begin(), definitions.end(),
                       [](const VariableBase* definition) { return definition->Owner() == VarOwner::SaveManagerGUI; });
}

int CollectionController::GetCollectionListID(std::string_view name) const {
    const auto found = CollectionsNames.find(name);
    return found == CollectionsNames.end() ? -1 : found->second;
}

Collection* CollectionController::GetCollection(std::string_view name) {
    // The index is used without checking the name at that position, so call Reindex after
    // positions shift.
    if (const int position = GetCollectionListID(name); position >= 0) return &Collections.at(position);
    // Finds a collection that has not been indexed yet.
    for (Collection& collection : Collections)
        if (collection.NameCollection() == name) return &collection;
    return nullptr;
}

void CollectionController::ReindexColection(const Collection& collection, int position) {
    CollectionsNames[collection.NameCollection()] = position;
}

void CollectionController::Reindex() {
    CollectionsNames.clear();
    // For duplicate names the first position wins, as in the scan in GetCollection;
    // ReindexColection overwrites instead.
    for (int i = 0; i < std::ssize(Collections); ++i) CollectionsNames.try_emplace(Collections[i].NameCollection(), i);
}

}  // namespace Velomark::VeloFramework
