#include <future>

#include "engine/EngineTest.h"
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

    std::filesystem::create_symlink("/dev/full", folder.Path() / "save.json.tmp");
    EXPECT_FALSE(file.Save("save", Json().Set("gold", 2)));
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("No space left")));
    EXPECT_EQ(folder.Read("save.json"), before);
    EXPECT_TRUE(file.Save("save", Json().Set("gold", 3)));
    EXPECT_EQ(folder.Read("save.json.bak"), before);
}

TEST_F(DesktopPorts, EachInstallationKeepsItsOwnDeviceId) {
    const TemporaryFolder folder;
    platform::DiskFolder mine(folder.Path() / "mine"), other(folder.Path() / "other");
    const std::string id = platform::DesktopDevice(mine).Info().uniqueId;
    EXPECT_EQ(platform::DesktopDevice(mine).Info().uniqueId, id);
    EXPECT_NE(platform::DesktopDevice(other).Info().uniqueId, id);
}

TEST_F(DesktopPorts, TellsWhenAFileWasMade) {
    const TemporaryFolder folder;
    platform::DiskFolder disk(folder.Path());
    const auto before = std::chrono::system_clock::now() - 2s;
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
    auto cancelled = clock.StartTimer(TimeSpan::FromDays(1e6), [] { ADD_FAILURE(); });
    std::promise<std::thread::id> fired;
    const auto timer =
        clock.StartTimer(TimeSpan::FromMilliseconds(30), [&] { fired.set_value(std::this_thread::get_id()); });
    auto thread = fired.get_future();
    ASSERT_EQ(thread.wait_for(10s), std::future_status::ready);
    EXPECT_TRUE(thread.get() != std::this_thread::get_id());
    EXPECT_GE(clock.Monotonic(), TimeSpan::FromMilliseconds(30));
    cancelled.reset();
}
