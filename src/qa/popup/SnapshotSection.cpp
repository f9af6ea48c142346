/*
 * Filters the database's records into rows, tracks which rows are chosen and shows the buttons
 * that fit the choice. Changes of filter or order, creation and deletion end in AddAllSnapshots,
 * which rebuilds the rows and drops the selection. Rows report back through the static instance
 * and selectedSnapshots; OnSelectionChanged then updates the buttons and LastPressed, which the
 * restore button reads.
 */
#include "qa/popup/SnapshotSection.h"

#include "engine/core/NumberText.h"
#include "engine/ports/Device.h"
#include "engine/storage/Preferences.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/VariableStore.h"
#include "qa/snapshots/SnapshotSettings.h"

namespace Velomark::VeloFramework {
namespace {

using ::VeloFramework::Cheats::CheatsManager;
using ::VeloFramework::Cheats::SnapShot;
using ::VeloFramework::Cheats::SnapshotSettings;

std::vector<engine::Ref<SnapshotUIElement>>& Selected() { return *SnapshotCheatsUISection::selectedSnapshots; }

}  // namespace

void SnapshotCheatsUISection::Awake() { *instance = this; }

void SnapshotCheatsUISection::OnEnable() {
    Selected().clear();
    // Held for as long as the section is enabled; OnDisable clears it.
    CheatsManager::disableSnapShotsTimer = true;
    CheatsManager::OnSnapshotCreated->Add(this, [this] { OnSnapshotCreated(); });
    OnSnapshotCreated();
    // The stored settings go into the fields silently, and before Bind adds the listeners, so
    // filling them does not write the settings again.
    autoSnapshotTime->SetTextWithoutNotify(std::to_string(SnapshotSettings::TimeToSnapshot()));
    maxSnapshotsNumber->SetTextWithoutNotify(std::to_string(SnapshotSettings::MaxSnapShots()));
    OnElementPress(true);
    reset->GetObject().SetActive(engine::Prefs().HasKey(SnapshotSettings::kOriginal));
    Bind();
    Turn(*sort, sortOrder);
    Turn(*unfoldFilters, checks->ActiveSelf());
    Turn(*unfoldSettings, autoSnapshots->ActiveSelf());
    for (auto& part : separatorsForSettings) part->SetActive(autoSnapshots->ActiveSelf());
    maxSnapshotNumber->SetActive(autoSnapshots->ActiveSelf());
    filtersSection->SetActive(autoSnapshots->ActiveSelf());
    AddAllSnapshots();
}

// Runs on each enabling, so each control bound here needs its Remove in OnDisable; otherwise a
// second opening could handle one click twice.
void SnapshotCheatsUISection::Bind() {
    const std::pair<engine::Ref<ui::Button>, void (SnapshotCheatsUISection::*)()> buttons[] = {
        {snapshotNow, &SnapshotCheatsUISection::OnMakeSnapshot},
        {reset, &SnapshotCheatsUISection::OnRestoreOriginalButtonClick},
        {deleteButton, &SnapshotCheatsUISection::OnDeleteButtonClick},
        {upload, &SnapshotCheatsUISection::OnUploadButtonClick},
        {load, &SnapshotCheatsUISection::OnRestoreButtonClick},
        {download, &SnapshotCheatsUISection::OnDownloadButtonClick},
        {copyToClipboard, &SnapshotCheatsUISection::OnCopyToClipboardButtonClick},
        {sort, &SnapshotCheatsUISection::OnChangeSort},
        {unfoldFilters, &SnapshotCheatsUISection::UnfoldFilters},
        {unfoldSettings, &SnapshotCheatsUISection::UnfoldSettings}};
    for (const auto& button : buttons)
        button.first->onClick.Add(this, [this, handler = button.second] { (this->*handler)(); });
    filter->onValueChanged.Add(this, [this](const std::string&) { AddAllSnapshots(); });
    // Each number must equal 1 shifted left by the toggle's TypeSH value, which is what
    // AddAllSnapshots tests. Turning the event toggle off takes sortType from 31 to 29.
    const std::pair<engine::Ref<ui::Toggle>, int> origins[] = {
        {timeToggle, 1}, {eventToggle, 2}, {demandToggle, 4}, {onlineToggle, 8}, {backupToggle, 16}};
    for (const auto& origin : origins)
        origin.first->onValueChanged.Add(this, [this, bit = origin.second](bool on) {
            sortType = on ? sortType | bit : sortType & ~bit;
            AddAllSnapshots();
        });
    important->onValueChanged.Add(this, [this](bool) { AddAllSnapshots(); });
    autoSnapshotTime->onValueChanged.Add(this, [this](const std::string& text) { OnAutoSnapshotTextChange(text); });
    maxSnapshotsNumber->onValueChanged.Add(this, [this](const std::string& text) { OnMaxSnapshotsTextChange(text); });
}

void SnapshotCheatsUISection::OnDisable() {
    for (auto* button : {&snapshotNow, &reset, &deleteButton, &upload, &load, &download, &copyToClipboard, &sort,
                         &unfoldFilters, &unfoldSettings})
        (*button)->onClick.Remove(this);
    for (auto* toggle : {&timeToggle, &eventToggle, &demandToggle, &onlineToggle, &backupToggle, &important})
        (*toggle)->onValueChanged.Remove(this);
    for (auto* input : {&filter, &autoSnapshotTime, &maxSnapshotsNumber}) (*input)->onValueChanged.Remove(this);
    CheatsManager::OnSnapshotCreated->Remove(this);
    ForgetServerEvents();
    CheatsManager::disableSnapShotsTimer = false;
}

// A vertical scale of -1 flips the arrow for the open state; a button without a child named "icon"
// is flipped whole.
void SnapshotCheatsUISection::Turn(ui::Button& arrow, bool open) {
    engine::Object* icon = arrow.GetObject().Find("icon");
    (icon ? *icon : arrow.GetObject()).SetLocalScale({1, open ? -1.0f : 1.0f});
}

void SnapshotCheatsUISection::OnSnapshotCreated() {
    totalSnapshots->SetText("Snapshots: " + std::to_string(CheatsManager::GetSnapshotsCount()));
}

void SnapshotCheatsUISection::AddAllSnapshots() {
    // Holds pointers to the manager's own records, because the rows write edits back through them.
    // With sortType 5, bits 1 and 4, the type values 0 and 2 pass. The name search respects case,
    // and an empty text matches every name.
    std::vector<SnapShot*> kept;
    const std::string wanted = filter->GetText();
    for (SnapShot& record : CheatsManager::GetAllSnapShots())
        if ((sortType & (1 << int(record.Type()))) && (!important->IsOn() || record.Important()) &&
            (wanted.empty() || record.Name().find(wanted) != std::string::npos))
            kept.push_back(&record);
    if (sortOrder) std::ranges::reverse(kept);
    // The old rows go here, so LastPressed and the selection must drop their references to them
    // before new rows appear.
    for (const auto& row : snapshotsContent->Children()) row->Destroy();
    *SnapshotUIElement::LastPressed = nullptr;
    Selected().clear();
    for (SnapShot* record : kept) {
        auto& row = engine::Instantiate(rowTemplate, snapshotsContent.Get());
        row.name = record->Name();
        row.Get<SnapshotUIElement>()->Initialize(*record);
    }
    OnElementPress(true);
}

// True stands for no selection and shows UploadButtons; false shows ElementButtons for the chosen
// rows.
void SnapshotCheatsUISection::OnElementPress(bool status) {
    UploadButtons->SetActive(status);
    ElementButtons->SetActive(!status);
}

// Upload and load are hidden while several rows are chosen.
void SnapshotCheatsUISection::MultipleSelection(bool status) {
    upload->GetObject().SetActive(!status);
    load->GetObject().SetActive(!status);
}

void SnapshotCheatsUISection::OnSelectionChanged() {
    // References to rows that no longer exist must not count. Of what remains, one or two rows
    // offer the copy button, while three or more do not.
    std::erase_if(Selected(), [](const auto& row) { return !row; });
    const size_t count = Selected().size();
    copyToClipboard->GetObject().SetActive(count == 1 || count == 2);
    if (count == 0) {
        MultipleSelection(false);
        return OnElementPress(true);
    }
    MultipleSelection(count > 1);
    *SnapshotUIElement::LastPressed = count == 1 ? Selected().front() : nullptr;
    // Must follow MultipleSelection, which shows upload for a single row: a record that already
    // has a server id hides it again.
    if (count == 1) upload->GetObject().SetActive(Selected().front()->snapShot->IDServer() == -1);
    OnElementPress(false);
}

void SnapshotCheatsUISection::OnChangeSort() {
    sortOrder = !sortOrder;
    Turn(*sort, sortOrder);
    AddAllSnapshots();
}

void SnapshotCheatsUISection::UnfoldSettings() {
    const bool open = !autoSnapshots->ActiveSelf();
    autoSnapshots->SetActive(open);
    maxSnapshotNumber->SetActive(open);
    filtersSection->SetActive(open);
    for (auto& part : separatorsForSettings) part->SetActive(open);
    Turn(*unfoldSettings, open);
    // Folding the settings also folds open filter checks, and UnfoldFilters turns their arrow to
    // match.
    if (!open && checks->ActiveSelf()) UnfoldFilters();
}

void SnapshotCheatsUISection::UnfoldFilters() {
    checks->SetActive(!checks->ActiveSelf());
    Turn(*unfoldFilters, checks->ActiveSelf());
}

void SnapshotCheatsUISection::OnMakeSnapshot() {
    CheatsManager::MakeSnapshot(::VeloFramework::Cheats::TypeSH::demand);
    OnSnapshotCreated();
    AddAllSnapshots();
}

// Does nothing without a pressed row, its record or a hub.
void SnapshotCheatsUISection::OnRestoreButtonClick() {
    SnapshotUIElement* row = SnapshotUIElement::LastPressed->Get();
    if (row && row->snapShot && CheatsManager::Hub()) CheatsManager::Hub()->RestoreSnapshot(*row->snapShot);
}

void SnapshotCheatsUISection::OnRestoreOriginalButtonClick() {
    // The key is checked again here, since the button's visibility was decided back in OnEnable.
    if (CheatsManager::Hub() && engine::Prefs().HasKey(SnapshotSettings::kOriginal))
        CheatsManager::Hub()->RestoreSnapshot(engine::Prefs().GetString(SnapshotSettings::kOriginal));
}

void SnapshotCheatsUISection::OnDeleteButtonClick() {
    std::vector<SnapShot> doomed;  // copies: removing one record may relink the others
    for (const auto& row : Selected())
        if (row && row->snapShot) doomed.push_back(*row->snapShot);
    for (const SnapShot& record : doomed) CheatsManager::RemoveSnapshot(record);
    // The rows still point at records that are now removed, so the selection is dropped and the
    // list rebuilt at once; the total is then refreshed.
    Selected().clear();
    AddAllSnapshots();
    OnSnapshotCreated();
    OnElementPress(true);
}

// Runs on each change of the text, so input that does not read as a number leaves the stored
// setting as it was.
void SnapshotCheatsUISection::OnAutoSnapshotTextChange(const std::string& newValue) {
    if (const auto seconds = engine::ParseInt(newValue)) SnapshotSettings::TimeToSnapshot(*seconds);
}

void SnapshotCheatsUISection::OnMaxSnapshotsTextChange(const std::string& newValue) {
    if (const auto most = engine::ParseInt(newValue)) SnapshotSettings::MaxSnapShots(*most);
}

}  // namespace Velomark::VeloFramework
