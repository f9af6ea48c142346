#pragma once

#include <list>
#include <string>

#include "qa/snapshots/SnapShot.h"

namespace VeloFramework::Cheats {

/// The snapshot index, "/SHDB.txt", and the bodies in "/SnapShots/". Records stay in the order in which they were
/// added and keep their addresses until they are removed.
class SnapShotDB {
public:
    static constexpr std::string_view kIndexPath = "/SHDB.txt", kBodyFolder = "/SnapShots",
                                      kDropFolder = "/SnapShotsToAdd";

    std::list<SnapShot> snapShot;

    /// The stored index, or an empty one. A damaged index is logged and set aside, so that nothing overwrites it.
    static SnapShotDB Load();
    /// Writes the index.
    void Save() const;

    /// Files a local snapshot at the end of its branch's chain, evicting the oldest chain head when full.
    SnapShot& AddSnapshot(const std::string& JSON, TypeSH type);
    /// Files a record as it is; returns its file.
    std::string AddExternalSnapshot(const std::string& JSON, const SnapShot& Data);
    /// The unpinned records.
    int GetSnapshotsCount() const;
    bool CheckSpace() const;
    void RemoveOldSnapshot();
    /// Whether the body is there; a record without one is removed.
    bool CheckSnapshotFile(const SnapShot& snapshot);
    SnapShot* ExistServerSnapshot(int serverID);
    void RemoveSnapshot(const SnapShot& record);
    void RemoveSnapshot(std::string_view file);
    void RemoveSnapshot(size_t index);

    static engine::Json ToJsonOf(const std::list<SnapShot>& records);

private:
    /// Two snapshots of the same moment would share a body: the later one takes "-2", "-3" and so on.
    std::string UnusedFile(const std::string& file) const;
    void WriteBody(const SnapShot& record, const std::string& JSON) const;
    static void DeleteBody(const SnapShot& record);
    void Relink(const SnapShot& removed);
};

}  // namespace VeloFramework::Cheats
