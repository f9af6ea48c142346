#include "engine/storage/Preferences.h"
#include "framework/consent/CCPA.h"
#include "scenes/splash/SplashScene.h"
#include "support/Journey.h"

namespace {

using Consent = Journey;

TEST_F(Consent, OnlyAnAgeBelowSixteenOrAnOptOutMakesAMinor) {
    StartWith([](engine::Object&) {});
    struct Case {
        int age;  ///< 0 for none stored
        const char* optOut;
        bool isMinor;
    };
    for (const auto [age, optOut, isMinor] : {Case{0, "", false},
                                              {15, "", true},
                                              {16, "", false},
                                              {99, "", false},
                                              {30, "CCPAOut", true},
                                              {30, "GDPROut", true}}) {
        engine::Prefs().DeleteAll();
        if (age > 0) engine::Prefs().SetInt(CCPA::kAgeKey, age);
        if (*optOut) engine::Prefs().SetInt(optOut, 1);
        EXPECT_EQ(CCPA::isMinor(), isMinor) << "age " << age << " " << optOut;
        EXPECT_EQ(CCPA::CanReceiveNotifications(), age > 0);
    }
}

TEST_F(Consent, TheKeypadKeepsTheLastTwoDigitsAndStoresWhatWasTyped) {
    StartWith([](engine::Object& root) { scenes::AgeGateTemplate().build(root.AddChild("NumericAgeGate")); });
    const auto press = [&](const char* key) {
        Tap(key);
        return TextOf("age");
    };
    EXPECT_EQ(press("digit0"), "- -");
    EXPECT_FALSE(CanTap("okButton"));
    EXPECT_EQ(press("digit1"), "1");
    EXPECT_EQ(press("digit0"), "10");
    EXPECT_TRUE(CanTap("okButton"));
    EXPECT_EQ(press("digit0"), "- -") << "the 1 has gone, and 00 is no age";
    EXPECT_FALSE(CanTap("okButton"));

    for (const char* key : {"digit2", "digit5"}) press(key);
    EXPECT_EQ(press("digit3"), "53");
    EXPECT_EQ(press("backButton"), "5");
    EXPECT_EQ(press("backButton"), "- -");
    EXPECT_FALSE(CanTap("okButton"));
    EXPECT_EQ(press("backButton"), "- -");

    for (const char* key : {"digit9", "digit9"}) press(key);
    Tap("okButton");
    Wait(0.1);
    EXPECT_EQ(ReadPrefs().Get<int>("PlayerAge"), 99);
    EXPECT_FALSE(Has("NumericAgeGate"));
}

}  // namespace
