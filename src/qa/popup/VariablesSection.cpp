/*
 * Lists the variable collections, opens one or searches by name, and writes staged edits to the
 * store. OnCollection steers it: -1 means the top list, any other value is an index into
 * Collections, and it decides what a search covers and what Save and Cancel act on. Rows are
 * destroyed and built again at each change of view, so edits live in the shared staged list, from
 * which new rows take their text. That list reports through onChanged, which shows or hides the
 * foot buttons.
 */
#include "qa/popup/VariablesSection.h"

#include "framework/variables/Collection.h"
#include "framework/variables/SaveManager.h"

namespace Velomark::VeloFramework {
namespace {

StagedVariables& Staged() { return *GodModeVarsCheatsUISection::staged; }

SaveController& Store() { return SaveManager::SaveScritableFile(); }

}  // namespace

void GodModeVarsCheatsUISection::Awake() {
    Staged().onChanged.Add(this, [this] { OnCollectionChanged(); });
    filterText->onValueChanged.Add(this, [this](const std::string& text) { OnChangeFilter(text); });
    filterClear->onClick.Add(this, [this] { OnClearFilter(); });
    returnFromCollection->onClick.Add(this, [this] { OnReturnButtonClick(); });
    // The names are read once and keep the order of the store. OnCollection and the row handlers
    // hold indices into this list, so it must not be reordered while they are in use.
    for (const Collection& collection : Store().Collections.Collections)
        Collections.push_back(collection.NameCollection());
    filterClear->GetObject().SetActive(false);
}

void GodModeVarsCheatsUISection::OnEnable() {
    FootButtons->SetActive(false);
    SetReturnLabel("< Return", false);
    // Save and cancel are hooked at each enabling and let go in OnDisable; without that pairing a
    // second opening would run each click twice.
    save->onClick.Add(this, [this] { OnSaveButtonClick(); });
    cancel->onClick.Add(this, [this] { OnCancelButtonClick(); });
    AddAllCollections();
}

void GodModeVarsCheatsUISection::OnDisable() {
    save->onClick.RemoveAll();
    cancel->onClick.RemoveAll();
}

void GodModeVarsCheatsUISection::OnCollectionChanged() { FootButtons->SetActive(!Staged().variablesToSaveID.empty()); }

void GodModeVarsCheatsUISection::SetReturnLabel(const std::string& label, bool interactable) {
    returnFromCollection->interactable = interactable;
    returnFromCollection->GetObject().GetInChildren<ui::Text>()->SetText(label);
}

// Without a name the buttons show when anything is staged; with a name, only when that collection
// has staged edits.
void GodModeVarsCheatsUISection::ShowFootFor(std::optional<std::string_view> collection) {
    FootButtons->SetActive(collection ? Staged().CollectionIndexOf(*collection) >= 0
                                      : !Staged().variablesToSaveID.empty());
}

void GodModeVarsCheatsUISection::ClearRows() {
    // LastPressed may point at one of these rows, and OpenOption would go through it to close a
    // panel, so it is emptied along with them.
    for (const auto& row : variablesContent->Children()) row->Destroy();
    *VariableUIElement::LastPressed = nullptr;
}

void GodModeVarsCheatsUISection::AddAllCollections() {
    ClearRows();
    // The first collection of the definitions is the framework's own, and is not listed.
    for (size_t i = 1; i < Collections.size(); ++i) {
        auto& row = engine::Instantiate(collectionRowTemplate, variablesContent.Get());
        row.name = "collection" + std::to_string(i);
        row.Children()[0]->GetInChildren<ui::Text>()->SetText(Collections[i]);
        // The row's second child marks a collection with staged edits.
        row.Children()[1]->SetActive(Staged().CollectionIndexOf(Collections[i]) >= 0);
        // The index is captured by value, since the handler runs long after the loop has ended.
        row.Get<ui::Button>()->onClick.Add(this, [this, i] { OnOpenCollection(int(i)); });
    }
}

void GodModeVarsCheatsUISection::AddVariableRow(const VariableBase& variable, bool collectionName) {
    auto& row = engine::Instantiate(variableRowTemplate, variablesContent.Get());
    row.name = variable.NameVariable();
    // A variable with a staged edit gets that text back, which is how edits survive leaving and
    // reopening a collection.
    const int index = Staged().IndexOf(variable.IdVariable());
    row.Get<VariableUIElement>()->Initialize(
        variable, collectionName,
        index >= 0 ? std::optional(Staged().variablesToSaveValue[size_t(index)]) : std::nullopt);
}

// Shows the variables of one collection, also when an emptied filter has to bring them back. An
// index out of range or a name the store does not know changes nothing, as the checks come before
// the first write.
void GodModeVarsCheatsUISection::OnOpenCollection(int index) {
    const Collection* collection = index >= 0 && index < int(Collections.size())
                                       ? Store().Collections.GetCollection(Collections[size_t(index)])
                                       : nullptr;
    if (!collection) return;
    OnCollection = index;
    SetReturnLabel("< Return from \"" + collection->NameCollection() + "\"", true);
    ClearRows();
    for (const VariableBase* variable : collection->GetListVariables()) AddVariableRow(*variable, false);
    ShowFootFor(collection->NameCollection());
}

void GodModeVarsCheatsUISection::OnReturnButtonClick() {
    // Set before the filter is cleared: emptying the text leads to OnChangeFilter, which would
    // reopen the collection if the index still named it.
    OnCollection = -1;
    SetReturnLabel("< Return", false);
    AddAllCollections();
    ShowFootFor(std::nullopt);
    OnClearFilter();
}

void GodModeVarsCheatsUISection::OnClearFilter() {
    filterText->SetText("");
    filterClear->GetObject().SetActive(false);
}

void GodModeVarsCheatsUISection::OnChangeFilter(const std::string& value) {
    if (value.empty()) {
        filterClear->GetObject().SetActive(false);
        if (OnCollection == -1)
            AddAllCollections();
        else
            OnOpenCollection(OnCollection);
        return;
    }
    filterClear->GetObject().SetActive(true);
    const bool inCollection = OnCollection != -1;
    // Inside a collection the search key carries its name: "coin" typed in "Shop" is looked up as
    // "Shop:coin", and at the top level as "coin".
    const std::string key = inCollection ? Collections[size_t(OnCollection)] + ":" + value : value;
    ClearRows();
    const std::vector<std::string> found = SaveManager::GetPersistentVariableMatchWith(key, false);
    // At most kMostResults matches are looked at; those skipped below count towards that limit
    // too.
    for (size_t i = 0; i < found.size() && i < kMostResults; ++i) {
        // A match is split at its first colon into collection and variable, so "Shop:Coins" gives
        // "Shop" and "Coins".
        const size_t colon = found[i].find(':');
        if (colon == std::string::npos) continue;
        if (const VariableBase* variable =
                SaveManager::GetPersistentVariableBase(found[i].substr(0, colon), found[i].substr(colon + 1)))
            AddVariableRow(*variable, !inCollection);
    }
}

// At the top level all staged edits are written, inside a collection only its own; the others stay
// staged. The writing comes before ClearVariablesInView, which drops the texts.
void GodModeVarsCheatsUISection::OnSaveButtonClick() {
    StagedVariables& list = Staged();
    if (OnCollection == -1) {
        for (size_t i = 0; i < list.variablesToSaveID.size(); ++i)
            Store().SetVariableValue(list.variablesToSaveID[i], list.variablesToSaveValue[i]);
        ClearVariablesInView();
        AddAllCollections();
        return;
    }
    // An index into the staged collections, which are in first-staged order, and not the same
    // number as OnCollection.
    const int collection = list.CollectionIndexOf(Collections[size_t(OnCollection)]);
    if (collection >= 0)
        for (const engine::Guid id : list.collectionVarsToSave[size_t(collection)])
            Store().SetVariableValue(id, list.variablesToSaveValue[size_t(list.IndexOf(id))]);
    ClearVariablesInView();
    // Leaves the collection only after the clearing, which still needs OnCollection to know whose
    // edits to drop.
    OnReturnButtonClick();
}

void GodModeVarsCheatsUISection::ClearVariablesInView() {
    StagedVariables& list = Staged();
    if (OnCollection == -1) return list.Clear();
    const int collection = list.CollectionIndexOf(Collections[size_t(OnCollection)]);
    if (collection < 0) return;
    // Goes through a copy, because Unstage erases from this very group and removes it once it is
    // empty.
    for (const engine::Guid id : std::vector(list.collectionVarsToSave[size_t(collection)])) list.Unstage(id);
}

void GodModeVarsCheatsUISection::OnCancelButtonClick() {
    ClearVariablesInView();
    AddAllCollections();
}

}  // namespace Velomark::VeloFramework
