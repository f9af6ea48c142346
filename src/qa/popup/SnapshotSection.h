#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "framework/variables/UserVariableBase.h"
#include "qa/popup/CheatsController.h"
#include "qa/popup/WarningLogic.h"
#include "qa/snapshots/SnapShot.h"
#include "qa/snapshots/SnapshotComparison.h"

namespace Velomark::VeloFramework {

/// One snapshot of the list: its name, origin, branch and time, and, unfolded, its editors.
class SnapshotUIElement : public engine::Component {
public:
    static inline engine::Resettable<engine::Ref<SnapshotUIElement>> LastPressed;

    engine::Ref<ui::Text> title, branch, idInServer, auhor, date, description, os, type;
    engine::Ref<engine::Object> InServer, Panel;
    engine::Ref<ui::Toggle> selected, important;
    engine::Ref<ui::InputField> titleEditor, descriptionEditor;
    engine::Ref<ui::Button> rowButton, Edit, Save, Cancel;
    /// The database's record; rows last only until the list is rebuilt.
    ::VeloFramework::Cheats::SnapShot* snapShot = nullptr;

    void Initialize(::VeloFramework::Cheats::SnapShot& record);
    void OnClickOption();
    void OpenOption();
    void CloseOption();
    void OnSnapshotSelected(bool value);
    void OnImportantChanged(bool value);
    void OnEdit();
    void OnSave();
    void OnCancel();

private:
    void Awake() override;
    void ShowEditors(bool shown);
};

/// The QA popup's list of snapshots: filters, settings, and what can be done with one or two of them.
class SnapshotCheatsUISection : public ::VeloFramework::Cheats::CheatsUISection {
public:
    static inline engine::Resettable<engine::Ref<SnapshotCheatsUISection>> instance;
    static inline engine::Resettable<std::vector<engine::Ref<SnapshotUIElement>>> selectedSnapshots;
    /// The two value lists of the last comparison, and what differed between them, collection by collection.
    static inline engine::Resettable<std::vector<UserVariableBase>> State1, State2;
    static inline engine::Resettable<std::vector<::VeloFramework::Cheats::snapComparison>> PartialSnapshot;

    engine::Ref<ui::Text> totalSnapshots;
    engine::Ref<ui::InputField> autoSnapshotTime, maxSnapshotsNumber, filter, idToDownload;
    engine::Ref<ui::Button> snapshotNow, reset, deleteButton, upload, load, download, copyToClipboard, sort,
        unfoldFilters, unfoldSettings;
    engine::Ref<ui::Toggle> timeToggle, eventToggle, demandToggle, onlineToggle, backupToggle, important;
    engine::Ref<engine::Object> autoSnapshots, maxSnapshotNumber, filtersSection, checks, ElementButtons, UploadButtons,
        snapshotsContent;
    std::vector<engine::Ref<engine::Object>> separatorsForSettings;
    engine::Template rowTemplate;
    engine::Ref<::VeloFramework::Cheats::WarningLogic> Warning;
    /// The listed origins, a bit for each: time 1, event 2, demand 4, online 8, backup 16.
    int sortType = 31;
    /// Newest first.
    bool sortOrder = false;

    void AddAllSnapshots();
    void OnSnapshotCreated();
    void OnElementPress(bool status);
    void MultipleSelection(bool status);
    void OnSelectionChanged();
    void OnChangeSort();
    void UnfoldSettings();
    void UnfoldFilters();
    void OnMakeSnapshot();
    void OnRestoreButtonClick();
    void OnRestoreOriginalButtonClick();
    void OnDeleteButtonClick();
    void OnUploadButtonClick();
    void OnDownloadButtonClick();
    void OnCopyToClipboardButtonClick();
    void OnAutoSnapshotTextChange(const std::string& newValue);
    void OnMaxSnapshotsTextChange(const std::string& newValue);
    /// The comparison of two value lists, as the JSON text that goes to the clipboard.
    static std::string Compare(const std::string& state1, const std::string& state2);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Bind();
    void Notice(const std::string& text, const std::string& button = "OK");
    void Waiting(const std::string& text);
    void ForgetServerEvents();
    static void Turn(ui::Button& arrow, bool open);
};

}  // namespace Velomark::VeloFramework
