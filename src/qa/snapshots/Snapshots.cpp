// The QA manager's side of the snapshot database: opening, taking, filing and restoring snapshots.
#include "engine/core/Log.h"
#include "engine/ports/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Deployment.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/storage/Preferences.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/QaNotices.h"
#include "qa/cheats/VariableStore.h"

namespace VeloFramework::Cheats {
namespace {

using engine::Prefs;

// The pause between looks at the setting while timed snapshots are off, so switching them on takes
// effect within 30 seconds.
constexpr float kIdleSnapshotSeconds = 30;

/// Pins a record for as long as this lives, so that no eviction takes it meanwhile.
class KeepPinned {
public:
    // Null is allowed and makes both ends do nothing. The old flag is read before it is
    // overwritten, so a record that was pinned already stays pinned afterwards.
    explicit KeepPinned(SnapShot* record) : record_(record), was_(record && record->Important()) {
        if (record_) record_->Important(true);
    }
    ~KeepPinned() {
        if (record_) record_->Important(was_);
    }
    // A copy's end would put the old flag back while the other still counts on the pin.
    KeepPinned(const KeepPinned&) = delete;
    KeepPinned& operator=(const KeepPinned&) = delete;

private:
    // Not owned: the record must stay in its list for as long as this lives.
    SnapShot* record_;
    bool was_;
};

/// The listed record itself, or the first of the same file.
SnapShot* Listed(const SnapShot& record) {
    SnapShot* sameFile = nullptr;
    for (SnapShot& listed : CheatsManager::GetAllSnapShots()) {
        // The search goes on after a match by name, since the very record may still come later in
        // the list.
        if (&listed == &record) return &listed;
        if (!sameFile && listed.Filename() == record.Filename()) sameFile = &listed;
    }
    return sameFile;
}

// AddSnapshot reads kRestores as the predecessor of a new branch's first record, so these marks
// must be set before the next snapshot is taken.
void MarkRestored(const SnapShot& restored) {
    Prefs().SetString(SnapshotSettings::kDateTime, restored.Timestamp().ToString());
    Prefs().SetString(SnapshotSettings::kRestores, restored.Filename());
    Prefs().SetString(SnapshotSettings::kRealTime, VariableStore::RealTime().ToString());
}

// With kOriginal gone too, the next restore counts as leaving the present again and saves it anew.
void ClearRestoredMarks() {
    for (std::string_view key : {SnapshotSettings::kDateTime, SnapshotSettings::kOriginal, SnapshotSettings::kRestores,
                                 SnapshotSettings::kRealTime})
        Prefs().DeleteKey(key);
}

}  // namespace

// True tells the caller to stop. A loaded database is what counts as the QA mode here, so callers
// may use *SHDB freely after false.
bool CheatsManager::NeedsQaMode() {
    if (*SHDB) return false;
    ShowToast("Snapshots need the QA mode");
    engine::log::Info("Snapshots need the QA mode");
    return true;
}

void CheatsManager::LoadDatabase() {
    // A second call must not read the index again, as that would replace the records in memory and
    // leave pointers to them dangling.
    if (*SHDB) return;
    engine::files::MakeFolder(SnapShotDB::kDropFolder);
    engine::files::MakeFolder(SnapShotDB::kBodyFolder);
    *SHDB = std::make_unique<SnapShotDB>(SnapShotDB::Load());
}

void CheatsManager::OpenDatabase(CheatsManager& owner) {
    LoadDatabase();
    // One routine per owner; a second would take each timed snapshot twice.
    if (!owner.snapshotRoutine_) owner.snapshotRoutine_ = owner.StartRoutine(owner.SaveSnapshot(TypeSH::time));
}

// Works on the disk alone; a database that is already loaded stays in memory.
void CheatsManager::WipeDatabase() {
    for (std::string_view path : {SnapShotDB::kDropFolder, SnapShotDB::kBodyFolder, SnapShotDB::kIndexPath})
        if (engine::files::Exists(path)) engine::files::Remove(path);
}

engine::Routine CheatsManager::SaveSnapshot(TypeSH type) {
    // The setting is read anew in each round, and the snapshot comes before the wait: with 60
    // seconds they fall at about 0, 60 and 120.
    while (true) {
        if (TimeToSnapshot() != 0 && !disableSnapShotsTimer) MakeSnapshot(type);
        const float seconds = TimeToSnapshot() != 0 ? float(TimeToSnapshot()) : kIdleSnapshotSeconds;
        AWAIT(engine::WaitSeconds(seconds));
    }
}

// The event and the log line come even without a database, when the result is null. Otherwise the
// pointer leads into the list and holds until that record is removed.
SnapShot* CheatsManager::MakeSnapshot(TypeSH type) {
    OnSnapshotCreated->Invoke();
    engine::log::Info("Snapshot {}", NameOf(type));
    if (!*SHDB) return nullptr;
    SnapShot& added = (*SHDB)->AddSnapshot(VariableStore::BackupText(), type);
    SaveDB();
    return &added;
}

void CheatsManager::SaveDB() {
    if (*SHDB) (*SHDB)->Save();
}

int CheatsManager::GetSnapshotsCount() { return *SHDB ? (*SHDB)->GetSnapshotsCount() : 0; }

std::list<SnapShot>& CheatsManager::GetAllSnapShots() {
    // A reference needs something to refer to when there is no database. The stand-by list is
    // emptied at each call, so nothing that a caller added to it is seen by the next.
    static engine::Resettable<std::list<SnapShot>> none;
    none->clear();
    return *SHDB ? (*SHDB)->snapShot : *none;
}

std::list<SnapShot>& CheatsManager::GetAllSnapShotsEditor() {
    if (!*SHDB) {
        Counters stored;
        CheckSubscribeMe(stored);  // only for the stored counts, whatever the subscription
        // An entry under the access code is enough, whatever its count. Without one the database
        // stays closed and the caller gets the empty list.
        if (std::ranges::any_of(stored, [](const auto& counted) { return counted.first == AccessCode(); }))
            LoadDatabase();
    }
    return GetAllSnapShots();
}

void CheatsManager::ReciveSnapshot(const std::string& JSON, const SnapShot& snapShotDefinition) {
    if (NeedsQaMode()) return;
    (*SHDB)->AddExternalSnapshot(JSON, snapShotDefinition);
    SaveDB();
}

// All checks come before the first change of state. Then the present is saved if need be, the
// marks and the branch are set, and the variables are replaced last, with the scene reload handed
// over as the continuation.
void CheatsManager::RestoreSnapshot(const SnapShot& snapShot) {
    if (NeedsQaMode()) return;
    // The record may be the listed one, which the steps below can drop from the list: work on a copy.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy outlives the listed record
    const SnapShot target = snapShot;
    // A record without a body is also dropped from the index by this check.
    if (!(*SHDB)->CheckSnapshotFile(target)) return engine::log::Error("The snapshot's body is missing");
    const std::optional<std::string> body = target.GetJSON();
    if (!body || !VariableStore::IsBackup(*body)) return engine::log::Error("The snapshot's body cannot be read");

    // No timed snapshot may fall between the change of marks and branch below and the restored
    // values.
    snapshotRoutine_.Stop();
    engine::log::Info(target.Timestamp().ToString());
    // kOriginal names the snapshot of the present, taken when it was first left; restoring that
    // one ends the journey.
    const bool returnsToPresent = Prefs().HasKey(kOriginal) && Prefs().GetString(kOriginal) == target.Filename();
    if (returnsToPresent) {
        ClearRestoredMarks();
    } else {
        // Going from one restored state to another must not save again, or the way back would lead
        // to a restored state instead of the present.
        if (!Prefs().HasKey(kOriginal)) {
            // MakeSnapshot may evict a chain head to make room, and that could be the snapshot
            // being restored. The original argument is passed, not the copy, so that the record
            // can be found by its address.
            const KeepPinned pinned(Listed(snapShot));
            SnapShot* present = MakeSnapshot(TypeSH::trigger);
            present->Name("Present");
            // MakeSnapshot saved the index before the record was renamed, so the new name needs a
            // save of its own.
            SaveDB();
            Prefs().SetString(kOriginal, present->Filename());
        }
        MarkRestored(target);
    }
    engine::log::Info("Restore to " + target.NextFile());
    // A snapshot with a successor lies inside its chain, so play from there opens a new branch: if
    // 3 was the highest, it becomes 4. One at the end of its chain carries on its own branch.
    if (!target.NextFile().empty()) {
        lastBranchId(lastBranchId() + 1);
        currentBranchId(lastBranchId());
    } else {
        currentBranchId(target.Branch());
    }
    // The body is already in memory, so its file can go before the values are restored.
    if (returnsToPresent) (*SHDB)->RemoveSnapshot(target);
    VariableStore::RestoreBackup(*body, ReloadScene);
}

void CheatsManager::RestoreSnapshot(std::string_view snapShot) {
    if (!*SHDB) return engine::log::Info("Snapshot database not initialized");
    for (const SnapShot& record : (*SHDB)->snapShot) {
        if (record.Filename() != snapShot) continue;
        engine::log::Info("Restoring " + engine::log::Excerpt(record.Name()));
        // Leaves the loop at once, because restoring can erase this record and the loop could not
        // step on from it. A name that matches nothing ends without a message.
        return RestoreSnapshot(record);
    }
}

void CheatsManager::RemoveSnapshot(const SnapShot& snapShot) {
    if (!*SHDB) return engine::log::Info("Snapshot database not initialized");
    (*SHDB)->RemoveSnapshot(snapShot);
    SaveDB();
}

void CheatsManager::ReloadScene() { engine::Scenes().Load(0, engine::LoadMode::Single); }

void CheatsManager::AnalizePublicSnapshotsFolder() {
    if (NeedsQaMode()) return;
    for (const std::string& name : engine::files::ListFiles(SnapShotDB::kDropFolder)) {
        const std::string path = std::string(SnapShotDB::kDropFolder) + "/" + name;
        const std::optional<std::string> text = engine::files::Read(path);
        // Files that cannot be read or have no plain name are passed over and stay in the drop
        // folder.
        if (!text || !engine::files::IsPlainName(name)) continue;
        // A file whose time the disk cannot tell is dated by the framework's clock.
        const engine::DateTime time = engine::files::CreationTime(path).value_or(VariableStore::CurrentTime());
        // Imports are pinned, so they do not count towards the limit and eviction passes them by.
        // They have no links to other records and no server id.
        const SnapShot record(time, name, TypeSH::backup, "manual backup", "", "", name, "backup " + time.ToString(),
                              true, engine::Deployment().Get("applicationVersion"), "???", -1);
        (*SHDB)->AddExternalSnapshot(*text, record);
        if (engine::files::Write(std::string(SnapShotDB::kBodyFolder) + "/" + name, *text)) engine::files::Remove(path);
    }
    // One save covers the whole batch.
    SaveDB();
}

}  // namespace VeloFramework::Cheats
