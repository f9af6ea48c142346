// What the snapshot section asks of the cheat server, with its waiting panel and notices, and the comparison that
// goes to the clipboard.

#include "engine/core/NumberText.h"
#include "engine/ports/Device.h"
#include "engine/storage/Preferences.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/VariableStore.h"
#include "qa/popup/SnapshotSection.h"

namespace Velomark::VeloFramework {

using ::VeloFramework::Cheats::CheatsManager;
using ::VeloFramework::Cheats::SnapShot;

// Ends a wait or reports a result: the panel on show is closed first, then filled with the text
// and a single button, as the second option is empty. The empty action replaces callbacks left
// from an earlier question; ShowWarning adds the closing itself.
void SnapshotCheatsUISection::Notice(const std::string& text, const std::string& button) {
    Warning->CloseWarning();
    Warning->SetTexts(text, button, "");
    Warning->SetCallBacks({this, [] {}});
    Warning->ShowWarning();
}

/// A panel without buttons, which the request's end replaces by its notice.
void SnapshotCheatsUISection::Waiting(const std::string& text) {
    Warning->SetTexts(text, "", "");
    Warning->ShowWarning();
}

// Upload and download add their handlers anew at each click, so the end of a request has to remove
// them. Left in place, they would run again on the reply to a later request.
void SnapshotCheatsUISection::ForgetServerEvents() {
    CheatsManager::OnUploadSetSuccess->Remove(this);
    CheatsManager::OnUploadSetFail->Remove(this);
    CheatsManager::OnUpdateSetSuccess->Remove(this);
    CheatsManager::OnUpdateSetFail->Remove(this);
    CheatsManager::OnDownloadSetSuccess->Remove(this);
    CheatsManager::OnDownloadSetFail->Remove(this);
}

void SnapshotCheatsUISection::OnUploadButtonClick() {
    SnapshotUIElement* row = SnapshotUIElement::LastPressed->Get();
    // Only a snapshot whose server ID is still -1 is sent. Any other press ends here, before the
    // panel is shown or an event is hooked.
    if (!row || !row->snapShot || row->snapShot->IDServer() != -1) return;
    const std::string file = row->snapShot->Filename();  // the record is found again when the reply comes
    Waiting("Uploading...");
    // The shared end of all four outcomes. The handlers go first, then the notice takes the place
    // of the waiting panel, and the selection is emptied before the list is built again.
    const auto finish = [this](const std::string& notice) {
        ForgetServerEvents();
        Notice(notice);
        (*selectedSnapshots).clear();
        AddAllSnapshots();
    };
    CheatsManager::OnUploadSetSuccess->Add(this, [this, file, finish](int id) {
        // The reply brings only the new ID, so the record is looked up by the file name kept from
        // the click. Its ID and mark are set before SaveDB, which has to write them.
        for (SnapShot& record : CheatsManager::GetAllSnapShots())
            if (record.Filename() == file) {
                record.IDServer(id);
                record.Important(true);
            }
        CheatsManager::SaveDB();
        finish("The snapshot was uploaded successfully\nSnapshot server ID: " + std::to_string(id));
    });
    CheatsManager::OnUpdateSetSuccess->Add(this, [finish] { finish("The snapshot was updated successfully"); });
    CheatsManager::OnUpdateSetFail->Add(this, [finish] { finish("Failed to update snapshot"); });
    CheatsManager::OnUploadSetFail->Add(this, [finish] { finish("Failed to upload snapshot"); });
    CheatsManager::UploadSnapshot(row->snapShot);
}

void SnapshotCheatsUISection::OnDownloadButtonClick() {
    const std::string text = idToDownload->GetText();
    const std::optional<int> id = engine::ParseInt(text);
    if (!id) return;
    // With "42" typed and a record of server ID 42 in the list, the notice names that record and
    // no request is made.
    for (const SnapShot& record : CheatsManager::GetAllSnapShots())
        if (record.IDServer() == *id)
            return Notice("The snapshot " + text + " already exist with the name " + record.Name(), "Ok");
    if (!CheatsManager::Hub() || !CheatsManager::SHDB->get()) return;  // no database: nothing is sent
    Waiting("Downloading...");
    // Both outcomes are hooked before the request goes out, so that neither can come unheard.
    CheatsManager::OnDownloadSetSuccess->Add(this, [this] {
        ForgetServerEvents();
        Notice("The snapshot was downloaded successfully");
        AddAllSnapshots();
        OnSnapshotCreated();
    });
    CheatsManager::OnDownloadSetFail->Add(this, [this] {
        ForgetServerEvents();
        Notice("Failed to download snapshot");
    });
    CheatsManager::DownloadSnapshot(std::to_string(*id));
}

void SnapshotCheatsUISection::OnCopyToClipboardButtonClick() {
    const auto& chosen = (*selectedSnapshots);
    if (chosen.empty() || chosen.size() > 2 || !chosen.front()->snapShot) return;
    // One chosen snapshot is compared with the variables now in the preferences, two with each
    // other. A snapshot that yields no JSON counts as an empty text.
    const std::string state1 = chosen.front()->snapShot->GetJSON().value_or("");
    const std::string state2 = chosen.size() == 2 && chosen.back()->snapShot
                                   ? chosen.back()->snapShot->GetJSON().value_or("")
                                   : engine::Prefs().GetString(::VeloFramework::Cheats::VariableStore::kCollectionKey);
    engine::ThisDevice().SetClipboard(Compare(state1, state2));
    Notice("Copied to clipboard");
}

}  // namespace Velomark::VeloFramework
