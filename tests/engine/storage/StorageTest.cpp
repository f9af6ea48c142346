/*
 * Runs save files, preferences and plain files against a disk that can be told to fail, or to kill
 * the caller, at a numbered step. The fixture registers that disk as the FileSystem service before
 * a test body starts, so the storage code and the assertions look at the same object. The crash
 * tests share one pattern: build a known state, arm a fault at step 0, 1, 2 and so on, run the
 * work, and stop at the first number that the work never reaches. A fresh SaveFile then shows what
 * would be loaded.
 */
#include "engine/EngineTest.h"
#include "engine/storage/FragileDisk.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"

using namespace engine;
using testing::AnyOf;
using testing::SizeIs;

namespace {

class Storage : public EngineTest {
protected:
    // The member disk is declared further down, but its initialiser runs before this body, so the
    // service gets a live object.
    Storage() { app.AllPorts().Provide<FileSystem>(disk); }

    static bool SaveGold(SaveFile& file, int gold) { return file.Save("save", Json().Set("gold", gold)); }

    /// A disk on which 1 and then 2 gold were saved.
    void SaveTwice() {
        *disk = {};
        // The reset above assigns to the object and not to the pointer, so the application keeps
        // using this disk. The two saves leave 2 in save.json and 1 in save.json.bak.
        SaveFile file;
        // A failed ASSERT only leaves this function, which must return void for it to compile; the
        // calling test carries on.
        ASSERT_TRUE(SaveGold(file, 1) && SaveGold(file, 2));
    }

    /// What a newly started process would load; -1 for nothing.
    static int LoadedGold() {
        int gold = -1;
        // A temporary SaveFile knows nothing of earlier saves. If no usable tree is found, nothing
        // assigns gold and -1 remains.
        SaveFile().Load("save", [&](const Json& tree) { gold = tree.Get<int>("gold"); });
        return gold;
    }

    /// Runs `work` with the process dying at one of its steps; false when it has fewer.
    bool KilledAt(int step, const std::function<void()>& work) {
        disk->BreakAt(step, FragileDisk::Fault::Kill);
        try {
            work();
        } catch (const FragileDisk::Killed&) {
        }
        // Mend tells whether the fault was still waiting, which means that the work ended before
        // reaching that step.
        return !disk->Mend();
    }

    std::shared_ptr<FragileDisk> disk = std::make_shared<FragileDisk>();
};

}  // namespace

TEST_F(Storage, AWriteThatFailsAtAnyStepIsReportedAndLeavesAWholeFile) {
    int step = 0;
    for (;; ++step) {
        // Each round needs the state rebuilt, because the save of 4 below has replaced both
        // copies.
        SaveTwice();
        errors.clear();
        SaveFile file;
        disk->BreakAt(step, FragileDisk::Fault::Fail);
        const bool saved = SaveGold(file, 3);
        if (disk->Mend()) break;
        EXPECT_FALSE(saved) << step;
        EXPECT_THAT(errors, SizeIs(1)) << step;
        // Steps 0 to 5 fail before the new file has taken its name, so 2 is still there. At step 6
        // the new bytes are in place and readable, though the save is still reported as failed.
        const bool onlyTheFolderSyncFailed = step == 6;
        EXPECT_EQ(Json::Parse(disk->Bytes("save.json"))["save"].Get<int>("gold"), onlyTheFolderSyncFailed ? 3 : 2);
        // The same SaveFile must work again after a failure, without being recreated.
        EXPECT_TRUE(SaveGold(file, 4));
        EXPECT_EQ(LoadedGold(), 4);
    }
    // Steps 0 to 6 can fail and 7 is never reached. A change in the number of steps of a save
    // moves this number and the 6 above.
    EXPECT_EQ(step, 7);
}

TEST_F(Storage, AKillOrAPowerCutAtAnyStepLeavesTheOldSaveOrTheNew) {
    for (const bool namesSurvive : {true, false}) {
        for (int step = 0, killed = true; killed; ++step) {
            SaveTwice();
            SaveFile file;
            killed = KilledAt(step, [&] { SaveGold(file, 3); });
            // Checked before the power cut, since a kill alone must already leave a file that
            // parses.
            EXPECT_TRUE(Json::TryParse(disk->Bytes("save.json"))) << step;
            disk->CutPower(namesSurvive);
            // A killed save may leave 2 or 3; one that ran to its end must leave 3, as both
            // alternatives are then 3.
            EXPECT_THAT(LoadedGold(), AnyOf(killed ? 2 : 3, 3)) << step;
            EXPECT_FALSE(disk->Exists("save.json.damaged-1")) << step;
        }
    }
}

// A file that stored the bytes on the disk keeps them as the previous copy under a second name, where it can.
TEST_F(Storage, ThePreviousCopyOfAStoredFileSurvivesAKillOrAPowerCutAtAnyStep) {
    for (const bool hasLinks : {true, false}) {
        for (const bool namesSurvive : {true, false}) {
            for (int step = 0, killed = true; killed; ++step) {
                *disk = {};
                // Set after the reset, which would otherwise overwrite it.
                disk->hasLinks = hasLinks;
                SaveFile file;
                // One SaveFile makes all three saves, so the last one replaces bytes that this
                // same object stored.
                ASSERT_TRUE(SaveGold(file, 1) && SaveGold(file, 2));
                killed = KilledAt(step, [&] { SaveGold(file, 3); });
                disk->CutPower(namesSurvive);
                const auto gold = [&](const std::string& name) {
                    return Json::Parse(disk->Bytes(name))["save"].Get<int>("gold");
                };
                EXPECT_THAT(gold("save.json"), AnyOf(killed ? 2 : 3, 3)) << hasLinks << namesSurvive << step;
                if (!killed) {
                    EXPECT_EQ(gold("save.json.bak"), 2) << hasLinks << namesSurvive;
                }
                // Emptying the main file forces the load onto the previous copy, which is 1 or 2
                // depending on how far the killed save got.
                disk->Put("save.json", "");
                EXPECT_THAT(LoadedGold(), AnyOf(1, 2)) << hasLinks << namesSurvive << step;
            }
        }
    }
}

TEST_F(Storage, ADamagedFileIsSetAsideAndThePreviousCopyLoaded) {
    SaveTwice();
    int count = 0;
    // The damage ranges from no bytes and cut-off text to 100,000 nested brackets and valid JSON
    // of the wrong shape. The last entry shows its fault only when the load callback asks for a
    // number.
    for (const std::string& damage :
         std::vector<std::string>{"", R"({"save": {"go)", "\x89PNG", std::string(100'000, '['), "[]", "{}",
                                  R"({"save": 5})", R"({"other": {}})", R"({"save": {"gold": "lots"}})"}) {
        disk->Put("save.json", damage);
        EXPECT_EQ(LoadedGold(), 1) << count;
        // The state is not rebuilt between rounds, so each damaged file takes the next number and
        // the one previous copy must serve all rounds.
        EXPECT_EQ(disk->Bytes("save.json.damaged-" + std::to_string(++count)), damage);
        EXPECT_EQ(disk->Bytes("save.json"), disk->Bytes("save.json.bak"));
    }
}

TEST_F(Storage, RecoveryItselfCanBeKilledAtAnyStep) {
    for (int step = 0, killed = true; killed; ++step) {
        SaveTwice();
        disk->Put("save.json", "garbage");
        // Here the load is the work that gets killed, in the middle of its repair; its result is
        // dropped.
        killed = KilledAt(step, LoadedGold);
        disk->CutPower(true);
        EXPECT_EQ(LoadedGold(), 1) << step;
        EXPECT_EQ(disk->Bytes("save.json.damaged-1"), "garbage");
    }
}

TEST_F(Storage, DamageDoneWhileRunningNeverReachesThePreviousCopy) {
    SaveFile file;
    SaveGold(file, 1);
    SaveGold(file, 2);
    disk->Put("save.json", "garbage");
    // This save meets garbage where its own 2 should be. It must set that aside and not keep it as
    // the previous copy, which therefore stays at 1.
    SaveGold(file, 3);
    EXPECT_EQ(disk->Bytes("save.json.damaged-1"), "garbage");
    disk->Put("save.json", "");
    EXPECT_EQ(LoadedGold(), 1);
}

TEST_F(Storage, NothingComesBackAfterADeleteOrWhenBothCopiesAreDamaged) {
    SaveTwice();
    // The previous copy still held the key before this, and must not bring it back.
    SaveFile().DeleteKey("save");
    EXPECT_FALSE(SaveFile().KeyExists("save"));

    disk->Put("save.json", "one");
    disk->Put("save.json.bak", "two");
    EXPECT_EQ(LoadedGold(), -1);
    EXPECT_EQ(disk->Bytes("save.json.damaged-2"), "two");
}

TEST_F(Storage, PreferencesAreWrittenOnceByTheFrameThatChangedThem) {
    Prefs().SetInt("age", 30);
    Prefs().SetFloat("volume", 1);
    Prefs().SetString("name", "Odile");
    EXPECT_FALSE(disk->Exists("prefs.json"));
    RunFrames();
    const int changes = disk->Changes();
    // Storing the value already held must not cause another write, so the disk's count of changes
    // stays put.
    Prefs().SetInt("age", 30);
    RunFrames(3);
    EXPECT_EQ(disk->Changes(), changes);

    const Preferences reloaded(*disk);
    EXPECT_EQ(reloaded.GetInt("age"), 30);
    EXPECT_EQ(reloaded.GetFloat("volume"), 1);
    EXPECT_EQ(reloaded.GetString("name"), "Odile");
    // The key holds a string, so asking for an int gives the fallback.
    EXPECT_EQ(reloaded.GetInt("name", 7), 7);

    app.onPause.Add(app, [](bool) { Prefs().DeleteKey("age"); });
    // No frame runs after this: pausing itself must write, and only after the listeners have made
    // their changes.
    app.SetPaused(true);
    EXPECT_FALSE(Preferences(*disk).HasKey("age"));
}

TEST_F(Storage, PreferencesThatCouldNotBeWrittenAreTriedAgainOnQuit) {
    Prefs().SetInt("age", 30);
    disk->BreakAt(0, FragileDisk::Fault::Fail);
    // One error in five frames shows that a failed write is not repeated each frame; Shutdown
    // makes the next attempt.
    RunFrames(5);
    EXPECT_THAT(errors, SizeIs(1));
    EXPECT_FALSE(disk->Exists("prefs.json"));
    app.Shutdown();
    EXPECT_EQ(Preferences(*disk).GetInt("age"), 30);
}

TEST_F(Storage, PreferencesOfTheWrongShapeGiveWayToThePreviousCopy) {
    disk->Put("prefs.json", R"({"age": {"years": 9}})");
    disk->Put("prefs.json.bak", R"({"age": 30})");
    EXPECT_EQ(Prefs().GetInt("age"), 30);
}

TEST_F(Storage, PlainFilesCannotLeaveTheDataFolder) {
    EXPECT_TRUE(files::Write("/shots//a.txt", "one"));
    EXPECT_EQ(files::Read("shots/a.txt"), "one");
    EXPECT_FALSE(files::Read("shots/b.txt"));
    EXPECT_THAT(errors, SizeIs(0));

    const int changes = disk->Changes();
    // These climb out directly or after going down one folder, name no file, or use a backslash.
    // Each must be refused before the disk is touched.
    for (const char* path : {"../x", "shots/../../x", "", "/", ".", "a\\b"}) {
        EXPECT_FALSE(files::Write(path, "x")) << path;
        EXPECT_FALSE(files::Remove(path)) << path;
    }
    EXPECT_EQ(disk->Changes(), changes);
}
