/*
 * Checks how energy and gold are spent, gained, stored and shown, with the game closed, away or in
 * front. StartWithEnergy sets the count and the point reached in the three-hour period, the hub's
 * methods or passing time change them, and WatchReward records what the animation displays. The
 * save is checked apart from the display, since the stored value does not wait for the counting to
 * end.
 */
#include "shell/boot/QuobStudio.h"
#include "shell/currency/LootController.h"
#include "shell/hub/GameManager.h"
#include "support/Journey.h"

namespace {

using testing::ElementsAre;

constexpr double kMinute = 60, kHour = 3600;

class Currency : public Journey {
protected:
    // Kills the running game first, so one test can call this repeatedly. The period is dated back
    // by secondsIntoPeriod: 3 * kHour - 15 leaves fifteen seconds until the next energy.
    void StartWithEnergy(int energy, double secondsIntoPeriod = 0) {
        Kill();
        auto save = ReturningPlayer();
        save.energy = energy;
        save.energyStartOA = options.now.AddSeconds(-secondsIntoPeriod).ToOADate();
        StartAtMenu(save);
    }

    /// Each value that the running reward animation shows, until it has gone.
    std::vector<std::string> WatchReward() {
        std::vector<std::string> shown;
        WaitUntil([&] {
            if (!Has("lootController")) return true;
            // The text is polled, and a value is added only when it differs from the last one, so
            // a number that stays for many frames is listed once. Without a running reward the
            // list is empty.
            if (const auto text = TextOf("displayText"); shown.empty() || shown.back() != text) shown.push_back(text);
            return false;
        });
        return shown;
    }

    // Looked up at each call, because a restart replaces the hub and a stored reference would
    // dangle.
    static GameManager& Hub() { return *GameManager::instance; }
};

TEST_F(Currency, EnergyComesBackWhileTheGameIsClosed) {
    StartWithEnergy(2);
    EXPECT_EQ(TextOf("energyButton"), "2 / 5");
    EXPECT_EQ(TextOf("countdownTMP"), "2h : 59m");

    Wait(3);
    // The first call throws away what was counted so far, so the second covers only the one second
    // between them.
    Game().TakeStats();
    Wait(1);
    EXPECT_EQ(Game().TakeStats().allocations, 0) << "while the countdown runs";

    // 7.5 hours hold two periods, taking 2 to 4, and 1.5 hours of the third. That leaves just
    // under 1.5 hours, shown as 1h : 29m.
    Restart(7.5 * kHour);
    WaitFor("lootController");
    EXPECT_FALSE(HasScene(kLoadingScene)) << "the reward must not play behind the loading screen";
    EXPECT_THAT(WatchReward(), ElementsAre("2 / 4", "3 / 4", "4 / 4"));
    EXPECT_EQ(TextOf("energyButton"), "4 / 5");
    EXPECT_EQ(TextOf("countdownTMP"), "1h : 29m");
    EXPECT_EQ(Saved().energy, 4);

    // Three more periods would fit into the 10.5 hours now passed, but from 4 the energy stops at
    // 5 and the countdown goes.
    Restart(9 * kHour);
    WaitForBoot();
    EXPECT_EQ(TextOf("energyButton"), "5 / 5");
    EXPECT_FALSE(Has("countDownObject"));
}

TEST_F(Currency, EnergyComesBackWhileAwayAndWhileWatching) {
    StartWithEnergy(1, 3 * kHour - 10 * kMinute);
    // Ten minutes were missing, so one energy comes back. One second less than a quarter of an
    // hour keeps the game from restarting.
    Game().Away(15 * kMinute - 1);
    EXPECT_THAT(WatchReward(), ElementsAre("1 / 2", "2 / 2"));
    EXPECT_FALSE(HasScene("LoadingScreen"));
    EXPECT_EQ(Saved().energy, 2);

    StartWithEnergy(4, 3 * kHour - 15);
    WaitUntil([&] { return TextOf("countdownTMP") == "0s"; });
    WaitUntilGone("countDownObject");
    EXPECT_EQ(TextOf("energyButton"), "5 / 5");
    EXPECT_FALSE(Has("lootController"));
}

TEST_F(Currency, TheClockStartsWhenEnergyLeavesItsMaximum) {
    // Above the maximum the old start time must count for nothing. Going from 6 to 5 starts no
    // countdown, and going from 5 to 4 starts a full period instead of paying out 50 hours.
    StartWithEnergy(6, 50 * kHour);
    Hub().DeductEnergy(1, true);
    EXPECT_FALSE(Has("countDownObject"));
    Wait(1.5);
    Hub().DeductEnergy(1, true);
    Wait(1);
    EXPECT_EQ(TextOf("energyButton"), "4 / 5");
    EXPECT_EQ(TextOf("countdownTMP"), "2h : 59m");
    EXPECT_TRUE(Has("rb2D")) << "the first pop's end must not cut the second short";
    WaitUntilGone("rb2D");

    // A gain may pass the maximum: 4 + 3 gives 7 / 5.
    Hub().AddEnergy(3, true);
    EXPECT_EQ(TextOf("energyButton"), "7 / 5");
    EXPECT_EQ(Saved().energy, 7);
}

TEST_F(Currency, InfiniteEnergyIsNeitherSpentNorGained) {
    auto save = ReturningPlayer();
    save.energy = 1;
    save.premiumData.hasInfiniteEnergyPack = true;
    StartAtMenu(save);
    Hub().DeductEnergy(1, true);
    Hub().AddEnergy(3, true);
    EXPECT_EQ(SaveManager::data->energy, 1);
    EXPECT_TRUE(Has("infiniteEnergyImage"));
    for (const char* hidden : {"energyTMP", "countDownObject", "rb2D", "lootController"})
        EXPECT_FALSE(Has(hidden)) << hidden;
}

TEST_F(Currency, GoldIsStoredAtOnceAndCountedUpWithoutBlockingTouches) {
    StartAtMenu();
    Hub().DeductGold(10, true);
    int endings = 0;
    Hub().AddGold(50, true)->particleImage->onLastParticleFinished.Add(Hub(), [&] { ++endings; });
    // Checked before the animation has run: the save and the button already hold 50 while the
    // display still has to count up from 0 in steps of 5.
    EXPECT_EQ(Saved().gold, 50);
    EXPECT_EQ(TextOf("currencyButton"), "50");
    EXPECT_TRUE(CanTap("townButton"));
    EXPECT_THAT(WatchReward(), ElementsAre("0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50"));
    EXPECT_EQ(endings, 1);

    Hub().NewLoot().ShowFurniture(Hub().isoFurnitureData->data[0].icon, {Hub(), [&] { ++endings; }});
    EXPECT_THAT(WatchReward(), ElementsAre("0", "1"));
    EXPECT_EQ(endings, 2);
}

}  // namespace
