/*
 * Tests the desktop ports on the real disk, clock and threads, each disk test in a temporary
 * folder of its own. A save goes through a draft named .tmp, and the file it replaces lives on as
 * .bak. Loading falls back on that copy when the file itself is unusable, and the unusable one is
 * moved to a name ending in .damaged-1. The tests put links, pipes and folders under these names
 * to bring about failures that are otherwise hard to get.
 */
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <future>
#include <map>

#include "engine/EngineTest.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DiskFolder.h"
#include "platform/desktop/SystemClock.h"
#include "support/Printers.h"
#include "support/TemporaryFolder.h"

using namespace engine;
using namespace std::chrono_literals;

using DesktopPorts = EngineTest;

TEST_F(DesktopPorts, AFullDiskLeavesTheOldSaveWhole) {
    const TemporaryFolder folder;
    platform::DiskFolder disk(folder.Path());
    SaveFile file(disk);
    ASSERT_TRUE(file.Save("save", Json().Set("gold", 1)));
    const std::string before = folder.Read("save.json");

    // Every write to /dev/full fails for lack of space. With the link under the draft's name the
    // save breaks off while writing, before the good file is touched.
    std::filesystem::create_symlink("/dev/full", folder.Path() / "save.json.tmp");
    EXPECT_FALSE(file.Save("save", Json().Set("gold", 2)));
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("No space left")));
    EXPECT_EQ(folder.Read("save.json"), before);
    // The link left in the draft's place must not hinder the next save. Its backup is the save
    // with 1 gold, as the one with 2 never took its place.
    EXPECT_TRUE(file.Save("save", Json().Set("gold", 3)));
    EXPECT_EQ(folder.Read("save.json.bak"), before);
}

TEST_F(DesktopPorts, WhatIsNoSmallPlainFileIsSetAsideAtOnceAndThePreviousCopyLoaded) {
    namespace fs = std::filesystem;
    using Make = std::function<void(const fs::path&, std::string_view good)>;
    struct Kind {
        const char* name;
        Make make;
        const char* why;
    };
    // The 5 GiB file is created first, since resize_file needs one that exists, and it is a sparse
    // file that takes up hardly any disk.
    const Kind kinds[] = {
        {"a pipe that nobody writes", [](const fs::path& path, auto) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         "not a plain file"},
        {"endless zeros", [](const fs::path& path, auto) { fs::create_symlink("/dev/zero", path); },
         "not a plain file"},
        {"endless chance", [](const fs::path& path, auto) { fs::create_symlink("/dev/urandom", path); },
         "not a plain file"},
        {"a folder", [](const fs::path& path, auto) { fs::create_directory(path); }, "Is a directory"},
        {"5 GiB of nothing",
         [](const fs::path& path, auto) { fs::resize_file((std::ofstream(path), path), 5ull << 30); },
         "larger than 16 MiB"},
        {"a good file padded past the limit",
         [](const fs::path& path, std::string_view good) {
             // Still valid JSON, as spaces may follow it, but longer than the limit by the length
             // of the good text. It must be refused for its size alone.
             std::ofstream(path) << good << std::string(FileSystem::kMostBytes, ' ');
         },
         "larger than 16 MiB"},
    };
    // The inode tells that what is set aside is the very thing that was there, moved rather than copied.
    const auto inode = [](const fs::path& path) {
        // lstat looks at a link itself, where stat would follow it to the device behind.
        struct stat status {};
        return ::lstat(path.c_str(), &status) == 0 ? status.st_ino : 0;
    };
    for (const auto& [kind, make, why] : kinds) {
        SCOPED_TRACE(kind);
        const TemporaryFolder folder;
        platform::DiskFolder disk(folder.Path());
        SaveFile file(disk);
        // The second save pushes the first into save.json.bak, so the backup holds 1 gold. The
        // file put in the way says 9, and loading 1 proves that the backup was read.
        ASSERT_TRUE(file.Save("save", Json().Set("gold", 1)) && file.Save("save", Json().Set("gold", 2)));
        folder.Write("prefs.json.bak", R"({"age": 30})");
        const std::string goodSave = folder.Read("save.json.bak");
        std::map<std::string, ino_t> made;
        for (const auto& [name, good] :
             {std::pair{"save.json", R"({"save": {"gold": 9}})"}, {"prefs.json", R"({"age": 9})"}}) {
            // The name has to be free first: a pipe, link or folder can't be made over an existing
            // file.
            fs::remove(folder.Path() / name);
            make(folder.Path() / name, good);
            made[name] = inode(folder.Path() / name);
        }

        // Reading a pipe without a writer would block, and the endless devices never reach an end,
        // so the time shows that neither was read through.
        const auto start = std::chrono::steady_clock::now();
        int gold = 0;
        EXPECT_TRUE(file.Load("save", [&](const Json& tree) { gold = tree.Get<int>("gold"); }));
        EXPECT_EQ(gold, 1);
        EXPECT_EQ(Preferences(disk).GetInt("age"), 30);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
        for (const char* name : {"save.json", "prefs.json"}) {
            EXPECT_TRUE(fs::is_regular_file(folder.Path() / name)) << name;
            EXPECT_EQ(inode(folder.Path() / (name + std::string(".damaged-1"))), made[name]) << name;
        }
        EXPECT_EQ(folder.Read("save.json.bak"), goodSave);
        EXPECT_EQ(folder.Read("prefs.json.bak"), R"({"age": 30})");
        const auto setAside = testing::AllOf(testing::HasSubstr("damaged"), testing::HasSubstr(why));
        // One message for each of the two files, with the reason for this kind. They are cleared
        // so that the next kind starts from an empty list.
        EXPECT_THAT(errors, testing::ElementsAre(setAside, setAside));
        errors.clear();
    }
}

TEST_F(DesktopPorts, APipeInThePlaceOfADraftFailsOnlyTheWriteAtHand) {
    const TemporaryFolder folder;
    platform::DiskFolder disk(folder.Path());
    SaveFile file(disk);
    // Nobody reads this pipe, so a plain open for writing would wait forever. The save has to fail
    // instead, and the next one succeed.
    ASSERT_EQ(::mkfifo((folder.Path() / "save.json.tmp").c_str(), 0600), 0);
    EXPECT_FALSE(file.Save("save", Json().Set("gold", 1)));
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("save.json")));
    EXPECT_TRUE(file.Save("save", Json().Set("gold", 2)));
}

TEST_F(DesktopPorts, EachInstallationKeepsItsOwnDeviceId) {
    const TemporaryFolder folder;
    platform::DiskFolder mine(folder.Path() / "mine"), other(folder.Path() / "other");
    // Each call makes a new device object, so the id can only agree if it is kept in the folder.
    const std::string id = platform::DesktopDevice(mine).Info().uniqueId;
    EXPECT_EQ(platform::DesktopDevice(mine).Info().uniqueId, id);
    EXPECT_NE(platform::DesktopDevice(other).Info().uniqueId, id);
}

TEST_F(DesktopPorts, TellsWhenAFileWasMade) {
    const TemporaryFolder folder;
    platform::DiskFolder disk(folder.Path());
    // Two seconds of slack on both sides, because the times are cut to whole seconds below and a
    // file's time may lag a little behind the clock.
    const auto before = std::chrono::system_clock::now() - 2s;
    // Write returns something that is false when it succeeded.
    ASSERT_FALSE(disk.Write("made.txt", "x"));
    const auto after = std::chrono::system_clock::now() + 2s;
    const std::optional<DateTime> made = disk.CreationTime("made.txt");
    ASSERT_TRUE(made);
    const auto seconds = [](auto time) {
        return DateTime::FromUnixSeconds(
            std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count());
    };
    EXPECT_GE(*made, seconds(before));
    EXPECT_LE(*made, seconds(after));
    EXPECT_FALSE(disk.CreationTime("missing.txt"));
}

TEST(SystemClock, FollowsTheZoneThroughSummerTime) {
    // One hour ahead of UTC, and two from the last Sunday of March to the last of October. On 31
    // March 2030 local time jumps from 2:00 to 3:00, so 1:30 is 0:30 UTC, but 3:30 is 1:30 UTC.
    // The C library takes up the variable at tzset, here and when it is removed again.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    const platform::SystemClock clock;
    EXPECT_EQ(clock.ToLocal(DateTime(2030, 1, 1, 12)), DateTime(2030, 1, 1, 13));
    EXPECT_EQ(clock.ToUtc(DateTime(2030, 3, 31, 1, 30)), DateTime(2030, 3, 31, 0, 30));
    EXPECT_EQ(clock.ToUtc(DateTime(2030, 3, 31, 3, 30)), DateTime(2030, 3, 31, 1, 30));
    unsetenv("TZ");
    tzset();
}

TEST(SystemClock, TimersFireOnTheirOwnThreadUnlessCancelled) {
    platform::SystemClock clock;
    // A million days are 8.64e19 nanoseconds, more than a signed 64-bit count holds; the wait must
    // not wrap around into a short one.
    auto cancelled = clock.StartTimer(TimeSpan::FromDays(1e6), [] { ADD_FAILURE(); });
    std::promise<std::thread::id> fired;
    // The handle is kept until the timer has fired, since letting go of it cancels the timer.
    const auto timer =
        clock.StartTimer(TimeSpan::FromMilliseconds(30), [&] { fired.set_value(std::this_thread::get_id()); });
    auto thread = fired.get_future();
    ASSERT_EQ(thread.wait_for(10s), std::future_status::ready);
    EXPECT_TRUE(thread.get() != std::this_thread::get_id());
    EXPECT_GE(clock.Monotonic(), TimeSpan::FromMilliseconds(30));
    // Cancels the far timer long before it is due; its callback would fail the test.
    cancelled.reset();
}
