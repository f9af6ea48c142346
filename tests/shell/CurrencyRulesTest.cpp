/*
 * Checks the arithmetic of energy refill, its countdown text and the burst animation of a reward.
 * The time away is passed in as a span, so no clock is read.
 */
#include <gtest/gtest.h>

#include "shell/currency/Energy.h"
#include "shell/currency/LootPlan.h"

using engine::TimeSpan;

// With a maximum of 5 and 3 hours a point, 7.5 hours give 2 points and use 6, leaving 1.5 towards
// the next. At 4 energy, 9 hours give one point yet use all 9, so surplus periods aren't banked. A
// negative span changes nothing.
TEST(Energy, RegeneratesByWholePeriodsUpToTheMaximum) {
    struct Case {
        int energy;
        double hoursAway;
        int gain;
        double hoursUsed;
    };
    for (auto [energy, hoursAway, gain, hoursUsed] :
         {Case{2, 7.5, 2, 6}, {4, 9, 1, 9}, {7, 9, 0, 0}, {0, 3, 1, 3}, {0, 2.999, 0, 0}, {1, -50, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << energy << " after " << hoursAway << " h");
        const Regeneration due = Regenerate(energy, 5, TimeSpan::FromHours(hoursAway), 3);
        EXPECT_EQ(due.gain, gain);
        EXPECT_EQ(due.timeUsed.TotalHours(), hoursUsed);
    }
}

// Units change just above the boundary: 3600 s is still "60m" and 60 s still "60s". Fractions are
// cut, so 59.5 shows 59.
TEST(Energy, TheCountdownTakesItsUnitFromWhatIsLeft) {
    for (auto [seconds, text] : {std::pair{7500.0, "2h : 5m"},
                                 {3630, "1h : 0m"},
                                 {3600, "60m"},
                                 {61, "1m"},
                                 {60, "60s"},
                                 {59.5, "59s"},
                                 {0.2, "0s"}})
        EXPECT_EQ(CountdownText(TimeSpan::FromSeconds(seconds)), text);
}

TEST(LootPlan, ALargerRewardTakesLargerStepsAndEndsOnItsValue) {
    struct Case {
        int amount, bursts, perBurst;
    };
    for (auto [amount, bursts, perBurst] :
         {Case{3, 3, 1}, {499, 10, 1}, {500, 10, 2}, {1200, 10, 3}, {2000, 10, 5}, {1'999'999'999, 10, 5}, {0, 1, 1}}) {
        SCOPED_TRACE(amount);
        // The second argument is the balance after the reward, so the count must start from 7 and
        // land exactly on amount + 7. The largest row would overflow an int if the amount were
        // multiplied by the step.
        const LootPlan plan = LootPlan::For(amount, amount + 7, 10, 5);
        EXPECT_EQ(std::pair(plan.bursts, plan.perBurst), std::pair(bursts, perBurst));
        EXPECT_EQ(plan.ValueAfter(0), 7);
        EXPECT_EQ(plan.ValueAfter(plan.Total()), amount + 7);
    }
    const LootPlan halves = LootPlan::For(25, 25, 10, 5);
    // One step is 2.5 and shows 2, three are 7.5 and show 8: halves go to the even number.
    EXPECT_EQ(halves.ValueAfter(1), 2);
    EXPECT_EQ(halves.ValueAfter(3), 8);
}
