// A row of the snapshot list, and the comparison of two saved states.

#include "engine/core/Guid.h"
#include "engine/storage/Preferences.h"
#include "framework/variables/SaveManager.h"
#include "framework/variables/UserVariableBase.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/popup/SnapshotSection.h"
#include "qa/snapshots/SnapshotSettings.h"

namespace Velomark::VeloFramework {
namespace {

using ::VeloFramework::Cheats::SnapShot;
using ::VeloFramework::Cheats::SnapshotSettings;
using ::VeloFramework::Cheats::TypeSH;

struct Origin {
    const char* label;
    engine::Color colour;
};

// A value outside the listed kinds falls through to an empty black label, so the function still
// returns a result.
Origin OriginOf(TypeSH type) {
    switch (type) {
        case TypeSH::time: return {"Automatic", {0, 1, 1, 1}};
        case TypeSH::trigger: return {"Event", {1, 0, 0, 1}};
        case TypeSH::demand: return {"Local", {0, 0, 0, 1}};
        case TypeSH::online: return {"Downloaded", {0, 1, 0, 1}};
        case TypeSH::backup: return {"Imported", {1, 0, 1, 1}};
    }
    return {"", {0, 0, 0, 1}};
}

}  // namespace

void SnapshotUIElement::Awake() {
    rowButton->onClick.Add(this, [this] { OnClickOption(); });
    Edit->onClick.Add(this, [this] { OnEdit(); });
    Save->onClick.Add(this, [this] { OnSave(); });
    Cancel->onClick.Add(this, [this] { OnCancel(); });
    Panel->SetActive(false);
}

// Fills the row from a record it does not own. The pointer serves later edits, so the record must
// outlive the row. A server id of -1 means there is none and hides the InServer object; an id of
// 42 reads "Server 42".
void SnapshotUIElement::Initialize(SnapShot& record) {
    snapShot = &record;
    InServer->SetActive(record.IDServer() != -1);
    idInServer->SetText(record.IDServer() != -1 ? "Server " + std::to_string(record.IDServer()) : "");
    auhor->SetText(record.Author());
    date->SetText(record.Timestamp().Format("dd/MM/yyyy HH:mm"));
    description->SetText(record.Description());
    os->SetText(record.OS());
    title->SetText(record.Name());
    branch->SetText("Branch " + std::to_string(record.Branch()));
    // The snapshot restored last is recognised by the file name kept in the preferences, and its
    // title turns yellow.
    const bool isRestored = engine::Prefs().HasKey(SnapshotSettings::kRestores) &&
                            engine::Prefs().GetString(SnapshotSettings::kRestores) == record.Filename();
    if (isRestored) title->color = {1, 0.92156863f, 0.015686275f, 1};
    const Origin origin = OriginOf(record.Type());
    type->SetText(origin.label);
    type->color = origin.colour;
    // The switches get their state silently and before their listeners are added, so building the
    // list neither saves the database nor changes the selection.
    important->SetOnWithoutNotify(record.Important());
    important->onValueChanged.Add(this, [this](bool value) { OnImportantChanged(value); });
    selected->SetOnWithoutNotify(false);
    selected->onValueChanged.Add(this, [this](bool value) { OnSnapshotSelected(value); });
    titleEditor->SetTextWithoutNotify(record.Name());
    descriptionEditor->SetTextWithoutNotify(record.Description());
    ShowEditors(false);
}

void SnapshotUIElement::OnClickOption() {
    if (*LastPressed != this) return OpenOption();
    if (auto* section = SnapshotCheatsUISection::instance->Get()) section->OnElementPress(true);
    CloseOption();
}

void SnapshotUIElement::OpenOption() {
    // Opening a row also selects it. SetOn runs OnSnapshotSelected, through which the section can
    // change LastPressed before it is read below. When this is the only selected row, LastPressed
    // already names it, and the check against this skips it.
    if (!selected->IsOn()) selected->SetOn(true);
    if (SnapshotUIElement* previous = LastPressed->Get(); previous && previous != this) {
        previous->OnCancel();
        previous->Panel->SetActive(false);
    }
    Panel->SetActive(true);
    *LastPressed = this;
}

// Closing also deselects the row and, through OnCancel, drops edits that were not saved.
void SnapshotUIElement::CloseOption() {
    if (selected->IsOn()) selected->SetOn(false);
    *LastPressed = nullptr;
    OnCancel();
    Panel->SetActive(false);
}

void SnapshotUIElement::OnSnapshotSelected(bool value) {
    auto& chosen = *SnapshotCheatsUISection::selectedSnapshots;
    // Erasing first keeps a row in the list once at most. The list holds the order of choosing,
    // and a row chosen again moves to the end.
    std::erase(chosen, engine::Ref<SnapshotUIElement>(this));
    if (value) chosen.emplace_back(this);
    if (auto* section = SnapshotCheatsUISection::instance->Get()) section->OnSelectionChanged();
}

void SnapshotUIElement::OnImportantChanged(bool value) {
    if (!snapShot) return;
    snapShot->Important(value);
    ::VeloFramework::Cheats::CheatsManager::SaveDB();
}

void SnapshotUIElement::ShowEditors(bool shown) {
    Edit->GetObject().SetActive(!shown);
    for (auto* part :
         {&Save->GetObject(), &Cancel->GetObject(), &titleEditor->GetObject(), &descriptionEditor->GetObject()})
        part->SetActive(shown);
}

void SnapshotUIElement::OnEdit() { ShowEditors(true); }

void SnapshotUIElement::OnSave() {
    // The labels change before OnCancel runs, because OnCancel copies them back into the editors;
    // the other way round, the editors would return to the old text.
    title->SetText(titleEditor->GetText());
    description->SetText(descriptionEditor->GetText());
    if (snapShot) {
        snapShot->Name(titleEditor->GetText());
        snapShot->Description(descriptionEditor->GetText());
        ::VeloFramework::Cheats::CheatsManager::SaveDB();
    }
    OnCancel();
}

void SnapshotUIElement::OnCancel() {
    titleEditor->SetTextWithoutNotify(title->GetText());
    descriptionEditor->SetTextWithoutNotify(description->GetText());
    ShowEditors(false);
}

// Walks the second state and looks each variable up in the first. Text that cannot be read counts
// as an empty list, so an unreadable first state compares each value with the variable's default.
std::string SnapshotCheatsUISection::Compare(const std::string& state1, const std::string& state2) {
    using ::VeloFramework::Cheats::snapComparison;
    *State1 = ReadValuePairs(state1).value_or(std::vector<UserVariableBase>{});
    *State2 = ReadValuePairs(state2).value_or(std::vector<UserVariableBase>{});
    PartialSnapshot->clear();
    for (const UserVariableBase& pair : *State2) {
        const VariableBase* variable = SaveManager::GetPersistentVariableBase(pair.IdVariable());
        if (!variable) continue;  // a value of a variable that this build does not define
        const auto before = std::ranges::find(*State1, pair.IdVariable(), &UserVariableBase::IdVariable);
        // With a default of "0", no entry in State1 and "5" in State2, the pair "0" and "5" is
        // listed; a "0" in State2 would be skipped as equal.
        const std::string val2 = pair.value.value_or("");
        const std::string val1 =
            before != State1->end() ? before->value.value_or("") : variable->DefaultValue().value_or("");
        if (val1 == val2) continue;
        // Groups stand in the order in which their collections first differ. The iterator is taken
        // anew from insert, since growing the vector can invalidate the old one.
        auto group = std::ranges::find(*PartialSnapshot, variable->NameCollection(), &snapComparison::collection);
        if (group == PartialSnapshot->end())
            group = PartialSnapshot->insert(PartialSnapshot->end(), {variable->NameCollection(), {}});
        group->variables.push_back(
            {.idVar = variable->IdVariable().ToString(), .name = variable->NameVariable(), .val1 = val1, .val2 = val2});
    }
    return engine::Json(*PartialSnapshot).Dump();
}

}  // namespace Velomark::VeloFramework
