#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Resettable.h"
#include "engine/scene/Template.h"
#include "framework/hub/VeloToolManager.h"
#include "qa/cheats/CheatServerReplies.h"
#include "qa/snapshots/SnapShotDB.h"
#include "qa/snapshots/SnapshotSettings.h"

namespace VeloFramework::Cheats {

/// The framework's QA manager, held by the hub: the counts of redeemed codes, the remote cheats, the cheat server's
/// requests, the snapshot database and the QA button in the menu. Dormant in normal play.
class CheatsManager : public Velomark::CentrilizedManager::VeloToolManager, public SnapshotSettings {
public:
    using NotifyCheatSystem = engine::Event<const std::string&>;
    using MyIntEvent = engine::Event<int>;
    using SnapShotDB = Cheats::SnapShotDB;
    /// Codes with their counts, in the order in which they were first counted.
    using Counters = std::vector<std::pair<std::string, int>>;

    /// Where the QA button goes, and what it is made from; its first child is the button.
    engine::Ref<engine::Object> MenuToShow;
    engine::Template qaButtonTemplate;
    engine::Ref<engine::Object> menu;

    static inline engine::Resettable<Counters> cheats;
    static inline engine::Resettable<std::unique_ptr<SnapShotDB>> SHDB;
    /// True while the snapshot section is shown: no timed snapshots meanwhile.
    static inline engine::Resettable<bool> disableSnapShotsTimer{false};
    /// Before a snapshot is taken.
    static inline engine::Resettable<engine::Event<>> OnSnapshotCreated;
    static inline engine::Resettable<NotifyCheatSystem> OnResultNotifyCheatSystem;
    static inline engine::Resettable<MyIntEvent> OnUploadSetSuccess, OnUploadDefSuccess;
    static inline engine::Resettable<engine::Event<>> OnUploadSetFail, OnUpdateSetSuccess, OnUpdateSetFail,
        OnDownloadSetSuccess, OnDownloadSetFail;

    /// The open-cheats access code: once it is counted, the snapshot tools open.
    static const std::string& AccessCode();
    /// The cheat server's base address; empty when none is set, which fails every request at once.
    static std::string Domain();

    // The manager.
    /// Repeating it changes nothing: one QA button, one timed-snapshot routine.
    void Init() override;
    void ShowButtonInMenu();
    void HideButtonMenu();
    void OpenCheatsMenu();
    void TriggerResultNotification(const std::string& message);

    // Counting codes, in the preference "CEMS".
    static int GetCheatUses(std::string_view name);
    void AddCheatUses(const std::string& name);
    /// Whether this device has redeemed the access code and subscribed; `stored` gets the stored counts.
    static bool CheckSubscribeMe(Counters& stored);

    // Remote cheats.
    /// A redeem code's parameter text read as one comma-separated line, its fields trimmed; `cleanParameter` gets
    /// them joined by ",". Nothing for an empty text.
    static std::optional<std::vector<std::string>> CleanParameters(std::string_view parameter,
                                                                   std::string& cleanParameter);
    /// Applies a remote cheat that the code `cheat` brought, and counts the code. A text with unfilled parameters
    /// applies nothing. Throws engine::JsonError for a text that is no cheat.
    static void RedeemJSONCheats(std::string_view JSON, const std::string& cheat);
    static void ApplySnap(const std::string& snap);
    static void Ok() {}

    // The cheat server. Nothing is sent without a web-request component.
    static void SubscribeMe(const std::string& username, bool disableTokenCheck);
    static void VerifyMe(const std::string& key, engine::Action OnSuccess, engine::Action OnError);
    static void DownloadSnapshot(std::string_view idSnapshotServer);
    static void UploadSnapshot(const SnapShot* snapShot, std::optional<std::string> json = std::nullopt);
    static void UploadMacro(const std::string& name, const std::string& descripcion,
                            const std::optional<std::string>& macro, engine::DateTime creationTime,
                            engine::Callback<int> OnSuccess);
    static void DownloadMacro(int idMacro, engine::Callback<const Replies::Macro&> OnSuccess);

    // Snapshots. While the database is closed they file and restore nothing.
    static SnapShot* MakeSnapshot(TypeSH type);
    static void SaveDB();
    static int GetSnapshotsCount();
    static void ReciveSnapshot(const std::string& JSON, const SnapShot& snapShotDefinition);
    void RestoreSnapshot(const SnapShot& snapShot);
    void RestoreSnapshot(std::string_view snapShot);
    static void RemoveSnapshot(const SnapShot& snapShot);
    static void ReloadScene();
    /// The database's own list; empty while it is closed.
    static std::list<SnapShot>& GetAllSnapShots();
    /// The same list for tools outside the game: opens the database, without its timed snapshots, when the stored
    /// counts hold the access code.
    static std::list<SnapShot>& GetAllSnapShotsEditor();
    /// Imports every file of the drop folder as a pinned snapshot.
    void AnalizePublicSnapshotsFolder();

    static CheatsManager* Hub();

private:
    static void OpenDatabase(CheatsManager& owner);
    /// Makes the folders and reads the index, once.
    static void LoadDatabase();
    static void WipeDatabase();
    static void WriteCounters();
    static bool NeedsQaMode();
    engine::Routine SaveSnapshot(TypeSH type);

    engine::RoutineHandle snapshotRoutine_;
};

}  // namespace VeloFramework::Cheats
