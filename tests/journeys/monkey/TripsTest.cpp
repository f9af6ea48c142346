#include "support/Journey.h"

namespace {

/// Memory that a process may gain over a hundred trips without holding on to anything: the allocator keeps some pages
/// that it has once handed out, and the text caches take the glyphs of texts that show now and then. Measured: the
/// resident set wanders by under 1 MB between trips; a leak of one level's objects would add several MB.
constexpr double kMemorySlackMb = 3;

class Trips : public Journey {
protected:
    /// The menu, a level, the menu, the town, Pemble's house, the town and the menu again, by touch.
    void MakeATrip() {
        Tap("playButton");
        WaitForTransition();
        WaitFor("topGroup");
        Wait(2);
        Tap("homeButton");
        WaitForScene("Main");
        WaitForTransition();
        Tap("townButton");
        WaitForScene("Town");
        WaitForTransition();
        Tap("tags Pemble House/enterButton");
        WaitForScene("PembleHouse");
        WaitForTransition();
        Wait(1);
        Tap("PembleHouse/homeButton");
        WaitForScene("Town");
        WaitForTransition();
        Tap("Town/homeButton");
        WaitForScene("Main");
        WaitForTransition();
        // What the log and the service record keep is the test's, not the game's: it goes after each trip.
        for (const playtest::LogLine& line : Game().TakeLog())
            if (line.text != "[CrossPromo] API Error: No address is set") {
                EXPECT_NE(line.level, engine::log::Level::Error) << line.text;
            }
        Game().TakeCalls();
    }

    /// What the menu holds once it has settled.
    playtest::Stats Settled() {
        Wait(3);
        Game().TakeStats();
        Wait(0.5);
        return Game().TakeStats();
    }
};

TEST_F(Trips, AHundredTripsLeaveNoObjectTweenRoutineOrMemoryBehind) {
    SaveManager::Data save = ReturningPlayer(4);
    save.townMapUnlocks.push_back({"Pemble House", true});
    StartAtMenu(save);
    // The first trips load what every later one shares: pictures, glyphs, sounds.
    for (int trip = 0; trip < 3; ++trip) MakeATrip();
    const playtest::Stats before = Settled();
    for (int trip = 0; trip < 100; ++trip) MakeATrip();
    const playtest::Stats after = Settled();

    std::printf("Objects %d -> %d, tweens %d -> %d, routines %d -> %d, memory %.1f -> %.1f MB\n", before.objects,
                after.objects, before.tweens, after.tweens, before.routines, after.routines, before.rssMb, after.rssMb);
    EXPECT_EQ(after.objects, before.objects);
    EXPECT_EQ(after.tweens, before.tweens);
    EXPECT_EQ(after.routines, before.routines);
    EXPECT_LE(after.rssMb, before.rssMb + kMemorySlackMb);
}

}  // namespace
