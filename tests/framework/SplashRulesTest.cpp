/*
 * Checks two splash rules against tables of cases: which UTC offsets count as European, and how
 * far the progress bar may show. Both are plain functions of their arguments, so no application
 * fixture is needed.
 */
#include <gtest/gtest.h>

#include "framework/splash/SplashRules.h"

namespace {

using engine::TimeSpan;

// Part hours are dropped towards zero before the band is applied: -2.5 counts as -2 and 3.75 as 3,
// both inside, while -3 and 4 are outside.
TEST(SplashRules, EuropeIsTheBandOfWholeHoursFromMinusTwoToPlusThree) {
    struct Case {
        double hours;
        bool isInEurope;
    };
    for (const auto [hours, isInEurope] : {Case{3, true},
                                           {-2, true},
                                           {-2.5, true},
                                           {0, true},
                                           {3.75, true},
                                           {4, false},
                                           {-3, false},
                                           {5.5, false},
                                           {-3.5, false},
                                           {-5, false}})
        EXPECT_EQ(IsInEurope(TimeSpan::FromHours(hours)), isInEurope) << "UTC offset " << hours;
}

// The expected value is the smaller of the load and seconds / 10, then held within the band. With
// 0.9 loaded after 5 s that is 0.5, cut to the band's 0.3; with nothing loaded at 0 s the band
// {0.65, 1} lifts it to 0.65.
TEST(SplashRules, TheBarFollowsTheLoadNoFasterThanTenSecondsAndStaysInItsBand) {
    struct Case {
        float loadProgress;
        double seconds;
        ProgressBand band;
        float expected;
    };
    for (const auto& [loadProgress, seconds, band, expected] : {Case{0.9f, 1.001, {0, 0.3f}, 0.1f},
                                                                {0.9f, 5, {0, 0.3f}, 0.3f},
                                                                {0.9f, 20, {0.1f, 0.4f}, 0.4f},
                                                                {0.2f, 20, {0.1f, 0.4f}, 0.2f},
                                                                {0, 0, {0.65f, 1}, 0.65f},
                                                                {1, 100, {0.65f, 1}, 1}})
        EXPECT_NEAR(SplashProgress(loadProgress, seconds, band), expected, 1e-4)
            << loadProgress << " loaded after " << seconds << " s";
}

}  // namespace
