/*
 * Plays the privacy centre, the back key, the reminders and a demonstration scene from the
 * outside, as a player would. Each test starts the game, presses controls by name, and reads the
 * result from the screen, the saved preferences or the recorded calls to the platform. ForgetCalls
 * empties that record, so a later check counts only what came after it. Tests that restart or kill
 * the game show which state outlives the process.
 */
#include "support/Journey.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using PrivacyCentre = Journey;
using Reminders = Journey;
using Demonstrations = Journey;
using BackKey = Journey;

TEST_F(PrivacyCentre, AnOptOutQuitsAndTheNextStartTreatsThePlayerAsAMinor) {
    StartAtMenu();
    Tap("settingButton");
    WaitFor("_doNotSellMyDataButton");
    Tap("privacyCenterButton");
    WaitFor("doNotSellBtn");
    EXPECT_TRUE(Shows("Terms of Service"));
    Tap("doNotSellBtn");
    Tap("optOutBtn");
    WaitFor("resetAppMessage");
    // The choice is already saved while the message is still up, so it does not depend on the
    // reset button being pressed.
    EXPECT_EQ(ReadPrefs().Get("GDPROut", 0), 1);
    Tap("optoutResetBtn");
    WaitUntil([&] { return Game().HasQuit(); }, "the game to quit");

    // The saved preferences carry over into the next start, and they alone tell it about the
    // opt-out.
    Restart();
    WaitForBoot();
    Tap("settingButton");
    // Waiting for a button that must be there proves that the settings are open; otherwise the two
    // absences below would hold for an empty screen.
    WaitFor("supportButton");
    EXPECT_FALSE(Has("_doNotSellMyDataButton"));
    EXPECT_FALSE(Has("_privacyOptionsButton"));
    ForgetCalls();
    Tap("supportButton");
    // A call that must not happen cannot be waited for, so the game gets a second in which it
    // could make it.
    Wait(1);
    EXPECT_THAT(Calls("system", "openUrl"), IsEmpty()) << "no mail for a minor";
}

TEST_F(PrivacyCentre, ACalifornianOptOutAsksTwiceAndThenQuits) {
    StartAtMenu();
    Tap("settingButton");
    Tap("_doNotSellMyDataButton");
    WaitFor("nativeDialog");
    EXPECT_TRUE(Shows("Are you a resident of California?"));
    // Going back must neither quit nor use up the question: the button stays and asks the same
    // again.
    Tap("nativeDialog/dialogButton1");  // "Return to Settings"
    WaitUntilGone("nativeDialog");
    EXPECT_FALSE(Game().HasQuit());
    EXPECT_TRUE(Has("_doNotSellMyDataButton"));

    Tap("_doNotSellMyDataButton");
    Tap("nativeDialog/dialogButton0");  // "Opt Out"
    WaitFor("nativeDialog");
    EXPECT_TRUE(Shows("In order to apply your privacy choices, the game will now reset."));
    // Three dialogs in all: the question twice, then the notice of the reset.
    EXPECT_THAT(Calls("system", "dialog"), SizeIs(3));
    EXPECT_EQ(ReadPrefs().Get("CCPAOut", 0), 1);
    Tap("nativeDialog/dialogButton0");
    WaitUntil([&] { return Game().HasQuit(); }, "the game to quit");
}

TEST_F(PrivacyCentre, OpensOnceAndClosesWithoutAChoice) {
    StartAtMenu();
    Tap("settingButton");
    Tap("privacyCenterButton");
    WaitFor("doNotSellBtn");
    Game().Back();  // the game's back key closes the settings beneath it, and the centre with them
    Wait(1);
    Tap("settingButton");
    WaitFor("privacyCenterButton");
    EXPECT_FALSE(Has("doNotSellBtn"));
    Tap("privacyCenterButton");
    // Exactly one match: opening the centre a second time must not leave two of them on the
    // screen.
    EXPECT_THAT(FindAll("privacyCenter/doNotSellBtn"), SizeIs(1));
    ForgetCalls();
    Tap("privacyPolicyBtn");
    EXPECT_THAT(Calls("system", "openUrl").back().args.Get<std::string>("url"), HasSubstr("/privacy-policy/"));
    Tap("privacyCenter/closeButton");
    WaitUntilGone("doNotSellBtn");
    // Reading the policy and closing the centre is not a choice. The default of 0 also covers a
    // key that was never written.
    EXPECT_EQ(ReadPrefs().Get("GDPROut", 0), 0);
}

TEST_F(BackKey, ClosingTheSettingsAsksNothingAndTheMenuAsksOnce) {
    StartAtMenu();
    Tap("settingButton");
    Wait(1);
    Game().Back();
    Wait(1);
    EXPECT_FALSE(Has("settingsPopUp/closeButton"));
    EXPECT_FALSE(Has("exitPopUp")) << "closing the settings asks nothing";
    EXPECT_FALSE(Has("AppExitPopup")) << "closing the settings asks nothing";
    // With the settings gone the menu is on top, so this second press is the one that asks about
    // quitting.
    Game().Back();
    Wait(1);
    EXPECT_TRUE(Has("exitPopUp"));
    EXPECT_FALSE(Has("AppExitPopup")) << "one question to quit, not two";
}

TEST_F(Reminders, ThreeAreScheduledOnLeavingAndNonePendOnReturn) {
    StartAtMenu();
    Wait(2);
    ForgetCalls();
    // The game goes to the background for 60 seconds and comes back, so the record holds both the
    // leaving and the return.
    Game().Away(60);
    const auto calls = Calls("notifications");
    // One cancelAll, three sends and the closing cancelAll make five at the least. It is asserted
    // because the lines below index into the list.
    ASSERT_GE(calls.size(), 5U);
    // Clearing comes before scheduling, so reminders from an earlier leaving cannot pile up.
    EXPECT_EQ(calls[0].call, "cancelAll");
    std::vector<double> hoursAhead;
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(calls[i].call, "send");
        EXPECT_EQ(calls[i].args.Get<std::string>("channel"), "android_notification_channel");
        hoursAhead.push_back(calls[i].args.Get<double>("hoursAhead"));
    }
    EXPECT_EQ(hoursAhead, (std::vector<double>{2, 8, 24}));
    EXPECT_EQ(calls.back().call, "cancelAll");
    EXPECT_EQ(calls.back().args.Get<int>("cancelled"), 3) << "all three were pending until the return";
    // The reminders at 2 and 24 hours share a title.
    EXPECT_EQ(calls[1].args.Get<std::string>("title"), calls[3].args.Get<std::string>("title"));
}

TEST_F(Demonstrations, AVariableWrittenJustBeforeAPauseOutlivesAKill) {
    StartAtMenu();
    Game().LoadScene("FrameworkDemo");
    Wait(0.1);
    EXPECT_TRUE(Logged("Remaking File"));
    // The game is killed right after the pause, so the value read below must have been written by
    // then.
    Game().Away(1);
    Kill();
    EXPECT_THAT(ReadPrefs().Get<std::string>("CollectionN"), HasSubstr(R"({"value":"John","IdVariable":"c3ef3f30-)"));
}

TEST_F(Demonstrations, ATimerSetBeforeARestartRingsAfterIt) {
    StartAtMenu();
    Game().LoadScene("FrameworkDemo");
    Tap("setTimerButton");
    // The timer has to come back from the preferences, as nothing in memory survives the kill.
    Kill();
    Start();
    WaitForBoot();
    Game().LoadScene("FrameworkDemo");
    Wait(5);
    EXPECT_EQ(TextOf("feedback"), "Time Up");
    // The key is gone once the timer has rung, which leaves nothing for a later start to ring
    // again.
    EXPECT_FALSE(ReadPrefs().Has("TIME_MANAGER_TEST"));
}

TEST_F(Demonstrations, TheWebsiteOpensOnlyOnceThePlayerAgreesToLeave) {
    // The website and the language are set before the start, as the game is started with these
    // options. The French title below shows that the language was taken up.
    options.settings["website"] = "http://127.0.0.1:9";
    options.language = "fr";
    StartAtMenu();
    Game().LoadScene("FrameworkDemo");
    WaitFor("websiteButton");
    EXPECT_EQ(TextOf("FrameworkDemo/title"), "Pemble : démonstrations du cadre");

    ForgetCalls();
    Tap("websiteButton");
    WaitFor("leaveDialog");
    Tap("leaveDialog/cancelButton");
    WaitUntilGone("leaveDialog");
    // Cancelling must open nothing; only the accepted dialog below leads to a call.
    EXPECT_THAT(Calls("system", "openUrl"), IsEmpty());

    Tap("websiteButton");
    Tap("leaveDialog/acceptButton");
    WaitUntilGone("leaveDialog");
    // Asserted, as the next line reads the first call and would reach into an empty list.
    ASSERT_THAT(Calls("system", "openUrl"), SizeIs(1));
    EXPECT_THAT(Calls("system", "openUrl")[0].args.Get<std::string>("url"), HasSubstr("127.0.0.1:9"));
}

TEST_F(Demonstrations, ANotificationHoldsItsButtonBackAndTheStackCountsTheTimeItWasOpen) {
    StartAtMenu();
    Game().LoadScene("FrameworkDemo");
    Tap("noticeButton");
    WaitFor("NotificationPopup/message");
    EXPECT_FALSE(Has("NotificationPopup/acceptButton"));
    EXPECT_EQ(ReadPrefs().Get<std::string>("Current_Visited_Screen"), "NotificationPopup");
    // The notice is open for a little over 3.5 seconds, and the total is kept in whole seconds, so
    // 3 is expected below. The wait also outlasts the time for which the button is held back.
    Wait(3.5);
    Tap("NotificationPopup/acceptButton");
    WaitUntilGone("NotificationPopup");
    const Json prefs = ReadPrefs();
    EXPECT_EQ(prefs.Get("Total_Time_Spent_Looking_NotificationPopup", 0), 3);
    EXPECT_EQ(prefs.Get<std::string>("Last_Visited_Screen"), "NotificationPopup");
    // Closing the popup returns to the screen beneath it, and the popup becomes the last one
    // visited.
    EXPECT_EQ(prefs.Get<std::string>("Current_Visited_Screen"), "Main");
}

TEST_F(Demonstrations, TheCurtainCoversTheScreenForAMomentAndRisesAgain) {
    StartAtMenu();
    Game().LoadScene("FrameworkDemo");
    // The drape is looked up anew on each call, as its place changes while it moves.
    const auto drapeBottom = [&] { return Find("curtain/drape").rect->min.y; };
    // y grows upwards, so a bottom edge at the screen's height or higher means that the drape is
    // out of sight above it. At 0 it hangs down to the lower edge.
    EXPECT_GE(drapeBottom(), float(options.screen.height));
    Tap("curtainButton");
    Wait(1);
    EXPECT_NEAR(drapeBottom(), 0, 1);
    Wait(2);
    EXPECT_GE(drapeBottom(), float(options.screen.height));
}

/// The periods of the day fill their area in two rows on a standing screen and two columns on one that lies.
TEST_F(Demonstrations, TheDayPeriodsFollowTheScreensOrientation) {
    for (const bool isLandscape : {false, true}) {
        SCOPED_TRACE(isLandscape ? "landscape" : "portrait");
        // The swap happens only on the second pass, which turns the standing screen of the first
        // into a lying one.
        if (isLandscape) std::swap(options.screen.width, options.screen.height);
        StartAtMenu();
        Game().LoadScene("FrameworkDemo");
        WaitFor("nextPeriod");
        const engine::Rect area = *Find("dayPeriods").rect, now = *Find("currentPeriod").rect,
                           next = *Find("nextPeriod").rect;
        if (isLandscape) {
            // Lying: the current period fills the height, give or take 40 units, and the next one
            // is to its right.
            EXPECT_NEAR(now.Height(), area.Height(), 40);
            EXPECT_LT(now.max.x, next.min.x);
        } else {
            // Standing: the current period fills the width, and the next one is below it, as y
            // grows upwards.
            EXPECT_NEAR(now.Width(), area.Width(), 40);
            EXPECT_GT(now.min.y, next.max.y);
        }
    }
}

}  // namespace
