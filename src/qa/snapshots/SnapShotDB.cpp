/*
 * Keeps the list of snapshot records and their body files in step. Adding first makes room if the
 * database is full, then lists the record and writes its body. Removing joins the neighbours in
 * the chain, deletes the body and drops the record. Removal and eviction save the index
 * themselves, while the adding methods leave the saving of the new record to their caller.
 */
#include "qa/snapshots/SnapShotDB.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/storage/PersistentFiles.h"
#include "qa/cheats/VariableStore.h"
#include "qa/snapshots/SnapshotSettings.h"

namespace VeloFramework::Cheats {

using engine::Json;

SnapShotDB SnapShotDB::Load() {
    SnapShotDB db;
    const std::optional<std::string> text = engine::files::Read(kIndexPath);
    if (!text) return db;
    try {
        const Json index = Json::Parse(*text, kIndexPath);
        for (const Json& record : index.Items("snapShot")) db.snapShot.push_back(record.As<SnapShot>());
    } catch (const engine::JsonError& error) {
        engine::log::Error("The snapshot index is damaged and was set aside: {}", error.what());
        engine::files::Move(kIndexPath, "/SHDB.damaged.txt");
        // Records before the bad one are already in the list. They are dropped too, so that the
        // result is either the complete index or an empty one.
        db.snapShot.clear();
    }
    return db;
}

// The "snapShot" key is the one that Load looks for.
Json SnapShotDB::ToJsonOf(const std::list<SnapShot>& records) {
    Json list = Json::Array();
    for (const SnapShot& record : records) list.Add(record);
    return Json::Object({{"snapShot", list}});
}

void SnapShotDB::Save() const { engine::files::Write(kIndexPath, ToJsonOf(snapShot).Dump()); }

SnapShot& SnapShotDB::AddSnapshot(const std::string& JSON, TypeSH type) {
    // Room is made before the chain's end is looked up, because eviction could erase the very
    // record that `last` points to.
    if (!CheckSpace()) RemoveOldSnapshot();
    const int branch = SnapshotSettings::currentBranchId();
    SnapShot* last = nullptr;
    // The list is in order of adding, so the last match is the branch's newest record.
    for (SnapShot& record : snapShot)
        if (record.Branch() == branch) last = &record;
    // The first record of a later branch follows the snapshot that was restored to open it, whose
    // file is kept in the preferences. On branch 0 the first record has no predecessor.
    std::string previous;
    if (last)
        previous = last->Filename();
    else if (branch != 0)
        previous = engine::Prefs().GetString(SnapshotSettings::kRestores);

    const int number = SnapshotSettings::lastSnapshotID();
    SnapShot& added = snapShot.emplace_back(VariableStore::CurrentTime(), previous, "", type, number);
    added.Filename(UnusedFile(added.Filename()));
    SnapshotSettings::lastSnapshotID(number + 1);
    // Linked only now, since UnusedFile may have changed the name.
    if (last) last->NextFile(added.Filename());
    WriteBody(added, JSON);
    return added;
}

std::string SnapShotDB::AddExternalSnapshot(const std::string& JSON, const SnapShot& Data) {
    if (!CheckSpace()) RemoveOldSnapshot();
    const SnapShot& added = snapShot.emplace_back(Data);
    WriteBody(added, JSON);
    return added.Filename();
}

int SnapShotDB::GetSnapshotsCount() const {
    return int(std::ranges::count_if(snapShot, [](const SnapShot& record) { return !record.Important(); }));
}

// With a limit of 100, 99 unpinned records leave room and 100 do not, however many pinned ones
// there are.
bool SnapShotDB::CheckSpace() const { return GetSnapshotsCount() < SnapshotSettings::MaxSnapShots(); }

// Chains shrink from their start: only an unpinned record without a predecessor can go. In a chain
// A, B, C, A goes and B takes over its empty link, which makes B the next candidate.
void SnapShotDB::RemoveOldSnapshot() {
    const auto victim = std::ranges::find_if(
        snapShot, [](const SnapShot& record) { return !record.Important() && record.PrevFile().empty(); });
    // With no such record nothing is evicted, yet the caller still adds its own, so the list can
    // grow past the limit.
    if (victim == snapShot.end()) {
        engine::log::Error("Nothing to delete!!(SNAPSHOTS exceed the indicated size: {})",
                           SnapshotSettings::MaxSnapShots());
        return;
    }
    const auto heir =
        std::ranges::find_if(snapShot, [&](const SnapShot& record) { return record.PrevFile() == victim->Filename(); });
    if (heir != snapShot.end()) heir->PrevFile(victim->PrevFile());
    DeleteBody(*victim);
    snapShot.erase(victim);
    Save();
}

// After false, a reference to a listed record is dead, as the record has been erased.
bool SnapShotDB::CheckSnapshotFile(const SnapShot& snapshot) {
    if (snapshot.HasSafeFile() && engine::files::Exists(SnapShot::BodyPath(snapshot.Filename()))) return true;
    RemoveSnapshot(snapshot);
    return false;
}

// Local records carry the id -1, so asking for -1 finds the first of those. The pointer holds
// until that record is removed.
SnapShot* SnapShotDB::ExistServerSnapshot(int serverID) {
    const auto found =
        std::ranges::find_if(snapShot, [&](const SnapShot& record) { return record.IDServer() == serverID; });
    return found == snapShot.end() ? nullptr : &*found;
}

// Removing B from A, B, C makes C the next of A and A the previous of C. The whole list is walked
// because several records can follow the same one, each on a branch of its own.
void SnapShotDB::Relink(const SnapShot& removed) {
    for (SnapShot& record : snapShot) {
        if (record.PrevFile() == removed.Filename()) record.PrevFile(removed.PrevFile());
        if (record.NextFile() == removed.Filename()) record.NextFile(removed.NextFile());
    }
}

void SnapShotDB::RemoveSnapshot(const SnapShot& record) {
    const SnapShot removed = record;  // the record may be one of the list's own, which goes below
    Relink(removed);
    DeleteBody(removed);
    // Identity is tried first, so that of two records with the same file the one passed in goes. A
    // caller's copy is found by its file name instead.
    auto listed = std::ranges::find_if(snapShot, [&](const SnapShot& other) { return &other == &record; });
    if (listed == snapShot.end())
        listed = std::ranges::find_if(snapShot,
                                      [&](const SnapShot& other) { return other.Filename() == removed.Filename(); });
    if (listed != snapShot.end()) snapShot.erase(listed);
    Save();
}

void SnapShotDB::RemoveSnapshot(std::string_view file) {
    const auto found =
        std::ranges::find_if(snapShot, [&](const SnapShot& record) { return record.Filename() == file; });
    if (found != snapShot.end()) RemoveSnapshot(*found);
}

void SnapShotDB::RemoveSnapshot(size_t index) {
    if (index < snapShot.size()) RemoveSnapshot(*std::next(snapShot.begin(), std::ptrdiff_t(index)));
}

// The new record is already listed under `file`, so one match is allowed for that name and none
// for a suffixed one. If other records hold "S" and "S-2", the result is "S-3". A body left on
// disk without a record also makes a name taken.
std::string SnapShotDB::UnusedFile(const std::string& file) const {
    const auto isTaken = [&](const std::string& name) {
        const auto sameFile = [&](const SnapShot& record) { return record.Filename() == name; };
        return std::ranges::count_if(snapShot, sameFile) > (name == file ? 1 : 0) ||
               engine::files::Exists(SnapShot::BodyPath(name));
    };
    std::string name = file;
    for (int copy = 2; isTaken(name); ++copy) name = file + "-" + std::to_string(copy);
    return name;
}

void SnapShotDB::WriteBody(const SnapShot& record, const std::string& JSON) const {
    // The record itself stays listed; CheckSnapshotFile will later find no body for it and remove
    // it.
    if (!record.HasSafeFile()) {
        engine::log::Error("A snapshot's file name is not a plain name, so its body is not written: {}",
                           record.Filename());
        return;
    }
    engine::files::Write(SnapShot::BodyPath(record.Filename()), JSON);
}

void SnapShotDB::DeleteBody(const SnapShot& record) {
    const std::string path = SnapShot::BodyPath(record.Filename());
    if (record.HasSafeFile() && engine::files::Exists(path)) engine::files::Remove(path);
}

}  // namespace VeloFramework::Cheats
