#pragma once

#include <string_view>

#include "engine/storage/Preferences.h"

namespace VeloFramework::Cheats {

/// The snapshot database's settings and counters, kept in preferences.
struct SnapshotSettings {
    static constexpr int MaxDefault = 100;
    static constexpr int timeToSnapshotDefault = 0;

    // The marks of a restored state, which the framework clock reads too.
    static constexpr std::string_view kOriginal = "SnapShotOriginal", kRestores = "SnapShotRestores",
                                      kDateTime = "SnapShotDateTime", kRealTime = "SnapShotRealTime";

    /// The most unpinned snapshots that are kept.
    static int MaxSnapShots() { return engine::Prefs().GetInt("MasSnapShots", MaxDefault); }
    static void MaxSnapShots(int value) { engine::Prefs().SetInt("MasSnapShots", value); }
    /// Seconds between timed snapshots; 0 takes none.
    static int TimeToSnapshot() { return engine::Prefs().GetInt("timeToSnapshot", timeToSnapshotDefault); }
    static void TimeToSnapshot(int value) { engine::Prefs().SetInt("timeToSnapshot", value); }
    /// The number in the next local snapshot's name.
    static int lastSnapshotID() { return engine::Prefs().GetInt("lastSnapshotID"); }
    static void lastSnapshotID(int value) { engine::Prefs().SetInt("lastSnapshotID", value); }
    /// The branch in which new snapshots are filed.
    static int currentBranchId() { return Stored("currBranchId"); }
    static void currentBranchId(int value) { engine::Prefs().SetInt("currBranchId", value); }
    /// The highest branch handed out so far.
    static int lastBranchId() { return Stored("branchId"); }
    static void lastBranchId(int value) { engine::Prefs().SetInt("branchId", value); }

private:
    /// Stores 0 when the key is absent.
    static int Stored(std::string_view key) {
        if (!engine::Prefs().HasKey(key)) engine::Prefs().SetInt(key, 0);
        return engine::Prefs().GetInt(key);
    }
};

}  // namespace VeloFramework::Cheats
