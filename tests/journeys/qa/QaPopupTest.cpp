/*
 * Opens the QA pop-up on a device marked for it and uses its sections by touch: a cheat with typed
 * parameters, the clock, and the switch that removes the button. The mark is the QA_MENU
 * preference, written before the start, and the button shows when it matches the device. Results
 * are read from the pop-up's texts, the error log and the stored preferences.
 */
#include "support/Journey.h"

namespace {

constexpr const char* kThisDevice = "0123456789abcdef0123456789abcdef";

class QaPopupTest : public Journey {
protected:
    /// A returning player's device that a tester marked for the QA button.
    void StartMarked() {
        // The doubled braces stand for single ones in fmt; the lone pair inside the quotes takes
        // the device id.
        WritePrefs(fmt::format(R"({{"PlayerAge": 30, "HasShownGDPR": 1, "QA_MENU": "{}"}})", kThisDevice));
        StartAtMenu();
    }
    void OpenPopup() {
        Tap("qaButton");
        WaitFor("sectionsDropdown");
    }
};

TEST_F(QaPopupTest, TheMarkedDeviceOpensThePopupAndRunsACheatWithParameters) {
    StartMarked();
    OpenPopup();
    Wait(0.5);
    Game().Shot("/tmp/qa-popup.png");
    Tap("class2");
    EXPECT_EQ(TextOf("returnFromClass"), "< Return from \"TestCheatsDefinition\"");
    Tap("DoSomethingWithParametersA/header");
    Tap("DoSomethingWithParametersA/integer/value");
    Game().Type("5");
    Tap("DoSomethingWithParametersA/text/value");
    Game().Type("abc");
    Game().Drag({540, 500}, {540, 1200}, 0.5);  // the button lies below the list's end
    Wait(1);
    Game().Shot("/tmp/qa-method.png");
    Tap("DoSomethingWithParametersA/applyButton");
    // The logged line carries both typed values, so it shows that each field reached its own
    // parameter.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"AAA with parameters int: 5, string: abc"});
}

TEST_F(QaPopupTest, TheClockSectionMovesTheFrameworkClockByDaysAndHours) {
    StartMarked();
    OpenPopup();
    Tap("sectionsDropdown");
    Tap("option1");
    EXPECT_EQ(TextOf("resultText"), "Cheat Result: ");
    EXPECT_EQ(TextOf("currentTimeText"), "Current: 01/01/2030 12:00 PM");
    Tap("daysInputField");
    Game().Type("1");
    Tap("overwriteTimeButton");
    EXPECT_EQ(TextOf("resultText"), "Cheat Result: Time Overwritten");
    Wait(0.1);
    // This text puts the day first, so 02/01/2030 is 2 January, one day on. The DateTime text
    // below puts the year first.
    EXPECT_EQ(TextOf("overwrittenTimeText"), "Overwritten: 02/01/2030 12:00 PM");
    // The pattern allows for up to ten seconds of running clock; the part in brackets is the
    // offset of one day.
    EXPECT_THAT(TextOf("DateTime"), testing::MatchesRegex("2030/01/02 12:00:0[0-9] \\(1\\.00:00:00\\)"));
    Game().Shot("/tmp/qa-clock.png");
    Tap("resetTimeButton");
    EXPECT_EQ(TextOf("resultText"), "Cheat Result: Time Reset");
    Wait(0.1);
    // The day is taken back before the hours are tried, so the offset below is two hours alone:
    // 12:00 becomes 14:00.
    EXPECT_EQ(TextOf("overwrittenTimeText"), "Overwritten: 01/01/2030 12:00 PM");
    Tap("OverwritenHours");
    Game().Type("2");
    Tap("overwriteHoursButton");
    Wait(0.1);
    EXPECT_THAT(TextOf("DateTime"), testing::MatchesRegex("2030/01/01 14:00:[0-9]+ \\(\\+02:00:00\\)"));
}

TEST_F(QaPopupTest, TheMenuSwitchRemovesTheButtonAndTheMark) {
    StartMarked();
    OpenPopup();
    Tap("ShowOnMenu");
    WaitUntilGone("qaButton");
    Tap("CheatsPopup/closeButton");
    // The restart shows that the switch was stored and did not just hide the button for this run.
    Restart();
    WaitForBoot();
    EXPECT_FALSE(Has("qaButton"));
    EXPECT_FALSE(ReadPrefs().Has("QA_MENU"));
}

TEST_F(QaPopupTest, AnotherDeviceHasNoButton) {
    WritePrefs(R"({"PlayerAge": 30, "HasShownGDPR": 1, "QA_MENU": "someone else"})");
    StartAtMenu();
    EXPECT_FALSE(Has("qaButton"));
}

}  // namespace
