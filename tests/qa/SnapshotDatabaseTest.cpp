/*
 * Takes, chains, evicts and restores snapshots of the variable store, and checks the list, the
 * preferences and the files after each step. A snapshot is a record in the index SHDB.txt and a
 * body in a file of its own; records point to their neighbours by file name. The database stays
 * shut until a use of the access code is counted in CEMS, so most tests write that preference
 * before the hub starts. Restoring an older snapshot keeps the present state as a record, which is
 * the way back.
 */
#include <filesystem>
#include <fstream>

#include "engine/storage/PersistentFiles.h"
#include "engine/storage/Preferences.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/VariableStore.h"
#include "support/CheatServer.h"

namespace {

using VeloFramework::Cheats::CheatsManager;
using VeloFramework::Cheats::SnapShot;
using VeloFramework::Cheats::TypeSH;
namespace VariableStore = VeloFramework::Cheats::VariableStore;

/// A backup of the store in which one variable holds `value`.
std::string Body(const std::string& value) {
    // The value is put into the JSON as it is, so it must hold no quotes or backslashes.
    return R"([{"value":")" + value + R"(","IdVariable":"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"}])";
}

class SnapshotDatabaseTest : public CheatServerTest {
protected:
    /// A device on which the access code was redeemed once.
    void StartUnlocked(const std::string& prefs = "") {
        // A text passed in replaces the default as a whole, so it has to bring the CEMS entry
        // itself.
        WritePrefs(prefs.empty() ? R"({"CEMS": "{\"ñfreetricks\":1}"})" : prefs);
        StartHub();
    }
    SnapShot& Take(const std::string& body) {
        engine::Prefs().SetString(VariableStore::kCollectionKey, body);
        Wait(0.01);  // each snapshot is named after its time
        // Needs an open database: MakeSnapshot returns null while it is shut, and the result is
        // followed unchecked.
        return *CheatsManager::MakeSnapshot(TypeSH::demand);
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const SnapShot& record : CheatsManager::GetAllSnapShots()) names.push_back(record.Name());
        return names;
    }
    bool HasBody(const SnapShot& record) { return engine::files::Exists(SnapShot::BodyPath(record.Filename())); }
    std::filesystem::path Disk(const std::string& path) { return folder.Path() / path; }
};

TEST_F(SnapshotDatabaseTest, StaysShutAndWipedUntilTheAccessCodeIsCounted) {
    // Leaves a folder and an index on the disk beforehand, to show that a start without a counted
    // code deletes both.
    std::filesystem::create_directories(Disk("SnapShots"));
    std::ofstream(Disk("SHDB.txt")) << "{}";
    StartHub();
    EXPECT_FALSE(std::filesystem::exists(Disk("SnapShots")));
    EXPECT_FALSE(std::filesystem::exists(Disk("SHDB.txt")));
    EXPECT_EQ(CheatsManager::MakeSnapshot(TypeSH::demand), nullptr);
    EXPECT_EQ(CheatsManager::GetSnapshotsCount(), 0);
    CheatsManager::Counters counters;
    EXPECT_FALSE(CheatsManager::CheckSubscribeMe(counters));

    // One counted use opens the database in the running hub. The code is kept out of the log.
    CheatsManager::Hub()->AddCheatUses("ñfreetricks");
    EXPECT_EQ(engine::Prefs().GetString("CEMS"), R"({"ñfreetricks":1})");
    ASSERT_NE(CheatsManager::MakeSnapshot(TypeSH::demand), nullptr);
    EXPECT_TRUE(std::filesystem::exists(Disk("SHDB.txt")));
    EXPECT_FALSE(Logged("ñfreetricks"));
}

TEST_F(SnapshotDatabaseTest, ToolsOutsideTheGameOpenTheListWithoutTimedSnapshots) {
    StartHub();
    EXPECT_TRUE(CheatsManager::GetAllSnapShotsEditor().empty());
    EXPECT_FALSE(engine::files::Exists("/SnapShots")) << "no counted access code, no database";

    engine::Prefs().SetString("CEMS", R"({"ñfreetricks":1})");
    // With a period of one second, a running timer would add snapshots during the three seconds
    // waited below. The list then holds just the one taken by hand.
    engine::Prefs().SetInt("timeToSnapshot", 1);
    EXPECT_TRUE(CheatsManager::GetAllSnapShotsEditor().empty());
    EXPECT_TRUE(engine::files::Exists("/SnapShots"));
    CheatsManager::MakeSnapshot(TypeSH::demand);
    Wait(3);
    EXPECT_EQ(CheatsManager::GetAllSnapShotsEditor().size(), 1u) << "the timer did not start";
}

TEST_F(SnapshotDatabaseTest, ChainsSnapshotsOfABranchAndStoresTheIndex) {
    StartUnlocked();
    // The references are read after further snapshots were taken, so this test needs records that
    // stay in place while the list grows.
    const SnapShot& first = Take(Body("1"));
    // The name holds the branch, 0, and the snapshot's number, 0. The preference read below
    // already holds the next number, 1.
    EXPECT_EQ(first.Name(), "Snapshot-0-0");
    EXPECT_EQ(first.PrevFile(), "");
    EXPECT_EQ(engine::Prefs().GetInt("lastSnapshotID"), 1);
    const SnapShot& second = Take(Body("2"));
    const SnapShot& third = Take(Body("3"));
    EXPECT_EQ(first.NextFile(), second.Filename());
    EXPECT_EQ(second.PrevFile(), first.Filename());
    EXPECT_EQ(second.NextFile(), third.Filename());
    EXPECT_EQ(third.NextFile(), "");
    EXPECT_EQ(second.GetJSON(), Body("2"));
    EXPECT_TRUE(first.Filename().starts_with("Snapshot_2030-01-01T12-00-00."));

    const engine::Json index = engine::Json::Parse(*engine::files::Read("/SHDB.txt"));
    ASSERT_EQ(index.Items("snapShot").size(), 3u);
    // The names are compared as an ordered list, so a member that is added, renamed or moved in
    // the stored index fails the test.
    std::vector<std::string> members;
    for (const auto& [name, value] : index.Items("snapShot")[0].Members()) members.push_back(name);
    EXPECT_EQ(members,
              (std::vector<std::string>{"idServer", "branch", "timestamp", "file", "type", "author", "prevFile",
                                        "nextFile", "name", "description", "important", "version", "os"}));

    Restart();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Snapshot-0-0", "Snapshot-0-1", "Snapshot-0-2"}));
}

TEST_F(SnapshotDatabaseTest, SnapshotsOfOneMomentKeepBodiesOfTheirOwn) {
    StartUnlocked();
    // Set directly and not through Take, which waits between snapshots. Here both must fall on one
    // time, so that the second file needs the ending -2 and does not overwrite the first body.
    engine::Prefs().SetString(VariableStore::kCollectionKey, Body("a"));
    const SnapShot& first = *CheatsManager::MakeSnapshot(TypeSH::demand);
    engine::Prefs().SetString(VariableStore::kCollectionKey, Body("b"));
    const SnapShot& second = *CheatsManager::MakeSnapshot(TypeSH::demand);
    EXPECT_EQ(second.Filename(), first.Filename() + "-2");
    EXPECT_EQ(first.GetJSON(), Body("a"));
    EXPECT_EQ(second.GetJSON(), Body("b"));
}

TEST_F(SnapshotDatabaseTest, EvictsTheOldestChainHeadButNoPinnedOne) {
    StartUnlocked(R"({"CEMS": "{\"ñfreetricks\":1}", "MasSnapShots": 2})");
    // A copy, because the record is evicted by the third snapshot while its file name is still
    // needed.
    const SnapShot first = Take(Body("0"));
    Take(Body("1"));
    Take(Body("2"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Snapshot-0-1", "Snapshot-0-2"}));
    EXPECT_FALSE(HasBody(first));
    SnapShot& second = CheatsManager::GetAllSnapShots().front();
    // The evicted record was this one's predecessor, so the link is cleared and this one becomes
    // the head of the chain.
    EXPECT_EQ(second.PrevFile(), "");

    second.Important(true);  // pinned, it counts no more, and no chain head is left to evict
    Take(Body("3"));
    // Snapshots 2 and 3 filled the limit of two beside the pinned 1. The fourth goes past it, but
    // 2 still has 1 ahead of it and is no head, so nothing is deleted and one error is logged.
    Take(Body("4"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Snapshot-0-1", "Snapshot-0-2", "Snapshot-0-3", "Snapshot-0-4"}));
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Nothing to delete!!(SNAPSHOTS exceed the indicated size: 2)"});
}

TEST_F(SnapshotDatabaseTest, RestoringAnOlderSnapshotStartsABranchAndThePresentComesBack) {
    StartUnlocked();
    const SnapShot& listed = Take(Body("1"));
    Take(Body("2"));
    // A copy is handed to the restore, which changes the list that the reference points into.
    const SnapShot older = listed;
    // Differs from both stored bodies, so that the present state can be recognised when it comes
    // back.
    engine::Prefs().SetString(VariableStore::kCollectionKey, Body("now"));
    CheatsManager::Hub()->RestoreSnapshot(older);
    EXPECT_EQ(engine::Prefs().GetString(VariableStore::kCollectionKey), Body("1"));
    EXPECT_EQ(engine::Prefs().GetInt("currBranchId"), 1);
    EXPECT_EQ(engine::Prefs().GetString("SnapShotRestores"), older.Filename());
    EXPECT_EQ(engine::Prefs().GetString("SnapShotDateTime"), older.Timestamp().ToString());
    // Holds the file name of the record made of the present state; restoring that one leads back.
    const std::string present = engine::Prefs().GetString("SnapShotOriginal");
    EXPECT_EQ(Names().back(), "Present");

    const SnapShot& branched = Take(Body("1b"));
    EXPECT_TRUE(branched.Name().starts_with("Snapshot-1-"));
    // The new branch hangs on the restored snapshot, not on the newest one of the old branch.
    EXPECT_EQ(branched.PrevFile(), older.Filename());

    CheatsManager::Hub()->RestoreSnapshot(present);
    EXPECT_EQ(engine::Prefs().GetString(VariableStore::kCollectionKey), Body("now"));
    // Once the present is back, all four marks are gone and its record has left the list.
    for (const char* mark : {"SnapShotOriginal", "SnapShotRestores", "SnapShotDateTime", "SnapShotRealTime"})
        EXPECT_FALSE(engine::Prefs().HasKey(mark)) << mark;
    EXPECT_EQ(std::ranges::count(Names(), "Present"), 0) << testing::PrintToString(Names());
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"Restore", "Restore"}));  // the store's own note
}

TEST_F(SnapshotDatabaseTest, ARestoreWithoutItsBodyDropsTheRecordAndMovesNothing) {
    StartUnlocked();
    const SnapShot older = Take(Body("1"));
    Take(Body("2"));
    // The body's path begins with a slash. Joined like that it would count as absolute and replace
    // the test folder, so the slash is cut off.
    std::filesystem::remove(Disk(SnapShot::BodyPath(older.Filename()).substr(1)));
    engine::Prefs().SetString(VariableStore::kCollectionKey, Body("now"));
    CheatsManager::Hub()->RestoreSnapshot(older);
    EXPECT_EQ(engine::Prefs().GetString(VariableStore::kCollectionKey), Body("now"));
    EXPECT_EQ(engine::Prefs().GetInt("currBranchId"), 0);
    EXPECT_FALSE(engine::Prefs().HasKey("SnapShotOriginal"));
    // The record without a body is dropped and its successor becomes the head, while store, branch
    // and marks stay as they were.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Snapshot-0-1"}));
    EXPECT_EQ(CheatsManager::GetAllSnapShots().front().PrevFile(), "");
    TakeErrors();
}

TEST_F(SnapshotDatabaseTest, ARestoreOfADamagedBodyMovesNothing) {
    StartUnlocked();
    const SnapShot& listed = Take(Body("1"));
    Take(Body("2"));
    const SnapShot older = listed;
    // Overwrites the body with JSON that breaks off. Unlike a missing body, an unreadable one
    // leaves its record in the list, so two names remain.
    std::ofstream(Disk(SnapShot::BodyPath(older.Filename()).substr(1))) << "[{\"value\": ";
    CheatsManager::Hub()->RestoreSnapshot(older);
    EXPECT_EQ(engine::Prefs().GetString(VariableStore::kCollectionKey), Body("2"));
    EXPECT_EQ(engine::Prefs().GetInt("currBranchId"), 0);
    EXPECT_FALSE(engine::Prefs().HasKey("SnapShotOriginal"));
    EXPECT_EQ(Names().size(), 2u);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"The snapshot's body cannot be read"});
}

TEST_F(SnapshotDatabaseTest, TheFirstRestoreKeepsTheRestoredHeadThoughTheDatabaseIsFull) {
    // With a limit of one, the record of the present is already one too many. Evicting the oldest
    // head to make room would delete the snapshot being restored, so the list goes past its limit.
    StartUnlocked(R"({"CEMS": "{\"ñfreetricks\":1}", "MasSnapShots": 1})");
    const SnapShot only = Take(Body("1"));
    CheatsManager::Hub()->RestoreSnapshot(only);
    EXPECT_EQ(engine::Prefs().GetString(VariableStore::kCollectionKey), Body("1"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Snapshot-0-0", "Present"}));
    TakeErrors();  // nothing could be evicted for the Present
}

TEST_F(SnapshotDatabaseTest, ALongNameFromTheServerIsLoggedInPart) {
    StartUnlocked();
    const engine::DateTime time(2030, 1, 1, 12);
    const SnapShot online(time, SnapShot::FileNameFor(time), TypeSH::online, "a phone", "", "",
                          std::string(100'000, 'n'), "", true, "1.0", "Android", 5);
    // Stores the server's record together with its body, after which it can be restored by its
    // file name alone.
    CheatsManager::ReciveSnapshot(Body("online"), online);
    CheatsManager::Hub()->RestoreSnapshot(online.Filename());
    EXPECT_EQ(engine::Prefs().GetString(VariableStore::kCollectionKey), Body("online"));
    EXPECT_TRUE(Logged("Restoring " + std::string(1000, 'n') + "… (99000 more bytes)"));
    EXPECT_FALSE(Logged(std::string(2000, 'n')));
    TakeErrors();  // the store's own line of a restore
}

TEST_F(SnapshotDatabaseTest, ADamagedIndexIsSetAsideAndUnsafeFileNamesAreNeverFollowed) {
    std::filesystem::create_directories(Disk("SnapShots"));
    // The timestamp is no date, so the index cannot be used. It is kept under another name, the
    // list starts empty and one error is logged.
    std::ofstream(Disk("SHDB.txt")) << R"({"snapShot": [{"file": "Snapshot_a", "timestamp": "soon"}]})";
    StartUnlocked();
    EXPECT_TRUE(CheatsManager::GetAllSnapShots().empty());
    EXPECT_TRUE(std::filesystem::exists(Disk("SHDB.damaged.txt")));
    EXPECT_EQ(TakeErrors().size(), 1u);

    std::ofstream(Disk("outside.txt")) << Body("secret");
    // The file name leads out of the snapshot folder. The record is listed, but its body is not
    // read, and the restore drops the record while the file outside is neither loaded nor deleted.
    std::ofstream(Disk("SHDB.txt")) << R"({"snapShot": [{"file": "../outside", "name": "evil"}]})";
    Restart();
    ASSERT_EQ(Names(), (std::vector<std::string>{"evil"}));
    const SnapShot evil = CheatsManager::GetAllSnapShots().front();
    EXPECT_EQ(evil.GetJSON(), std::nullopt);
    CheatsManager::Hub()->RestoreSnapshot(evil);
    EXPECT_TRUE(std::filesystem::exists(Disk("outside.txt")));
    EXPECT_NE(engine::Prefs().GetString(VariableStore::kCollectionKey), Body("secret"));
    EXPECT_TRUE(Names().empty());
    TakeErrors();
}

TEST_F(SnapshotDatabaseTest, ImportsTheDropFolderAsPinnedBackups) {
    StartUnlocked();
    std::ofstream(Disk("SnapShotsToAdd/save.txt")) << "[imported]";
    // Read before the import, which moves the file out of this folder.
    const std::optional<engine::DateTime> made = engine::files::CreationTime("SnapShotsToAdd/save.txt");
    ASSERT_TRUE(made);
    // The two clocks have to differ clearly, or a record dated by the wrong one would still pass
    // the comparison below.
    ASSERT_GT((VariableStore::CurrentTime() - *made).TotalDays(), 1) << "the game's clock runs years ahead";
    CheatsManager::Hub()->AnalizePublicSnapshotsFolder();
    ASSERT_EQ(Names(), (std::vector<std::string>{"save.txt"}));
    const SnapShot& imported = CheatsManager::GetAllSnapShots().front();
    EXPECT_EQ(imported.Type(), TypeSH::backup);
    EXPECT_TRUE(imported.Important());
    EXPECT_EQ(imported.Author(), "manual backup");
    EXPECT_EQ(imported.GetJSON(), "[imported]");
    EXPECT_EQ(imported.Timestamp(), *made) << "dated by the file, not by the game's clock";
    EXPECT_EQ(imported.Description(), "backup " + made->ToString());
    EXPECT_TRUE(std::filesystem::exists(Disk("SnapShots/save.txt")));
    EXPECT_TRUE(std::filesystem::is_empty(Disk("SnapShotsToAdd")));
}

TEST_F(SnapshotDatabaseTest, TakesTimedSnapshotsAtTheSetPeriod) {
    StartUnlocked(R"({"CEMS": "{\"ñfreetricks\":1}", "timeToSnapshot": 60})");
    // The first timed snapshot is taken at the start and the next is due after 60 s, so there is
    // one at 59 s and there are two at 61 s.
    EXPECT_EQ(CheatsManager::GetSnapshotsCount(), 1);
    Wait(59);
    EXPECT_EQ(CheatsManager::GetSnapshotsCount(), 1);
    Wait(2);
    EXPECT_EQ(CheatsManager::GetSnapshotsCount(), 2);
    EXPECT_EQ(CheatsManager::GetAllSnapShots().back().Type(), TypeSH::time);
}

}  // namespace
