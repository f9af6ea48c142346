/*
 * Checks how an entered age or an opt-out is stored and judged. The first test writes preferences
 * and asks CCPA about them; the other two go through the screens that store the age, one with a
 * keypad and one with a slider. Each starts the app with its own small scene, acts through taps or
 * direct calls, and reads back text, buttons or preferences.
 */
#include "engine/storage/Preferences.h"
#include "framework/consent/AgeEntry.h"
#include "framework/consent/AgeGate.h"
#include "framework/consent/CCPA.h"
#include "scenes/splash/SplashScene.h"
#include "scenes/theme/Theme.h"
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
        // An age or opt-out left from the case before would help decide this one.
        engine::Prefs().DeleteAll();
        if (age > 0) engine::Prefs().SetInt(CCPA::kAgeKey, age);
        if (*optOut) engine::Prefs().SetInt(optOut, 1);
        EXPECT_EQ(CCPA::isMinor(), isMinor) << "age " << age << " " << optOut;
        // A stored age is enough, whatever it is: at 15 the answer is yes as well.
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

    // After 00 these give 02 and then 25; the 3 that follows pushes out the 2 and leaves 53.
    for (const char* key : {"digit2", "digit5"}) press(key);
    EXPECT_EQ(press("digit3"), "53");
    EXPECT_EQ(press("backButton"), "5");
    EXPECT_EQ(press("backButton"), "- -");
    EXPECT_FALSE(CanTap("okButton"));
    // Nothing is left to remove, and the text stays as it is.
    EXPECT_EQ(press("backButton"), "- -");

    for (const char* key : {"digit9", "digit9"}) press(key);
    Tap("okButton");
    Wait(0.1);
    EXPECT_EQ(ReadPrefs().Get<int>("PlayerAge"), 99);
    EXPECT_FALSE(Has("NumericAgeGate"));
}

TEST_F(Consent, TheSliderShowsSixtyFivePlusAndStoresAnAgeWithinItsRange) {
    // Static, so that the lambda can set it without a capture.
    static engine::Ref<AgeGate> gate;
    StartWith([](engine::Object& root) {
        const auto screen = theme::Screen(root, "canvas");
        auto& built = root.AddChild("ageGate").Add<AgeGate>();
        built.ageSlider = theme::Slider(screen.canvas, "ageSlider");
        built.ageSlider->maxValue = kOldestAge;
        built.ageTxt = theme::Label(screen.canvas, "ageTxt", "");
        built.okButton = theme::Box(screen.canvas, "okButton");
        gate = built;
    });
    const auto slideTo = [&](float value) {
        gate->ageSlider->SetValue(value);
        gate->SetAgeText();
        return TextOf("ageTxt");
    };
    EXPECT_EQ(slideTo(65), "65+");
    EXPECT_TRUE(Has("okButton"));
    EXPECT_EQ(slideTo(0), "- -");
    EXPECT_FALSE(Has("okButton"));

    struct Case {
        int age, stored;
        bool limitsTracking;
    };
    for (const auto [age, stored, limitsTracking] :
         {Case{12, 12, true}, {0, 1, true}, {16, 16, false}, {70, 65, false}}) {
        // Each case is to count only the calls it makes itself.
        ForgetCalls();
        gate->ageInt = age;
        // Stores the age held within 1 to 65, so 0 becomes 1 and 70 becomes 65. For 12 and 0 it
        // also makes one call to the system; from 16 up it makes none.
        gate->SetAge();
        EXPECT_EQ(engine::Prefs().GetInt(CCPA::kAgeKey), stored) << age;
        EXPECT_EQ(Calls("system", "engineAnalytics").size(), limitsTracking ? 1u : 0u) << age;
    }
}

}  // namespace
