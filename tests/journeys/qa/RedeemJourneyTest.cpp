/*
 * Types codes into the settings field and follows where each one goes: to the rewards service, on
 * to the cheat server, or to a cheat handled on the device. Server answers are set up before a
 * code is entered, and requests are counted from 1 over the whole test, across restarts of the
 * game part. The field is offered by the age of the save, so StartAtMenuTwoDaysOn dates the save
 * back first.
 */
#include "engine/ports/Clock.h"
#include "support/CheatServer.h"

namespace {

/// A player of two days, at the menu, with the cheat server and the rewards service on loopback.
class RedeemJourney : public CheatServerTest {
protected:
    void StartAtMenuTwoDaysOn() {
        AnswerConsent();
        auto save = ReturningPlayer(2);
        // Counted from the test's own clock, so the age of the save does not depend on the day of
        // the run.
        save.createdOA = (options.now - engine::TimeSpan::FromDays(2)).ToOADate();
        StartAtMenu(save);
    }
    void RedeemInSettings(const std::string& code) {
        Tap("settingButton");
        Tap("promoCodeInput");
        Game().Type(code);
        Tap("promoCodeButton");
    }
};

TEST_F(RedeemJourney, TheAccessCodeUnlocksTheSnapshotsAndIsNeverLogged) {
    // The rewards service is asked first and must refuse the code, so that it goes on to the cheat
    // server as the second request.
    AnswerRewards(R"({"success":0,"message":"unknown code"})");
    Answer("/game/redeem/ñfreetricks", R"({"success":1,"bundle":{"json":"{\"Variables\":[],\"Methods\":[]}"}})");
    StartAtMenuTwoDaysOn();
    RedeemInSettings("ñfreetricks");
    // The code travels percent-encoded: ñ is the two bytes C3 B1 in UTF-8.
    EXPECT_EQ(WaitForRequest(1).Field("reward"), "%C3%B1freetricks");
    EXPECT_EQ(WaitForRequest(2).path, "/api/v2/cheats/game/redeem/%C3%B1freetricks");
    WaitUntil([&] { return ReadPrefs().Get("CEMS", "") == R"({"ñfreetricks":1})"; }, "the code to be counted");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "SnapShots"));
    // Searched without its first letter, so that the encoded form in a logged address would be
    // found too.
    EXPECT_FALSE(Logged("freetricks"));

    Restart();
    WaitForBoot();
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "SnapShots"));
}

TEST_F(RedeemJourney, TheButtonStillAnswersAfterTheGamePartRestarts) {
    AnswerRewards(R"({"success":0})");
    StartAtMenuTwoDaysOn();
    RedeemInSettings("first");
    // Both requests of the first code must be in before the game goes away. The one for the second
    // code is then surely number 3.
    WaitForRequest(2);
    Game().Away(16 * 60);  // long enough for the game part to start again from its boot scene
    WaitForBoot();
    RedeemInSettings("second");
    EXPECT_EQ(WaitForRequest(3).Field("reward"), "second");
    TakeErrors();
}

TEST_F(RedeemJourney, ALocalCodeShowsAMarkerUnderEachFinger) {
    StartAtMenuTwoDaysOn();
    RedeemInSettings("ñViewMarkings");
    WaitFor("pointerInput/rate");
    // The code is handled on the device, so neither server may hear of it.
    EXPECT_EQ(RequestCount(), 0u);
    Tap("settingsPopUp/closeButton");
    Game().Down(0, {300, 700});
    Game().Down(1, {800, 1200});
    Wait(0.2);
    EXPECT_EQ(FindAll("touchMarker/dot").size(), 2u);
    EXPECT_TRUE(Shows("300 X 700"));
    Game().Shot("/tmp/qa-pointers.png");
    Game().Up(0);
    Game().Up(1);
    // With both fingers lifted, the display shows the screen's size and rate in place of the
    // positions.
    EXPECT_TRUE(Shows("1080 x 1920 @ 60Hz"));
}

TEST_F(RedeemJourney, APlayerOfTheFirstDayIsNotOfferedTheField) {
    AnswerConsent();
    auto save = ReturningPlayer(1);
    // 20 hours is less than a full day, while the other tests use a save of two days.
    save.createdOA = (options.now - engine::TimeSpan::FromHours(20)).ToOADate();
    StartAtMenu(save);
    Tap("settingButton");
    WaitFor("settingsPopUp");
    EXPECT_FALSE(Has("promoCodeInput"));
}

TEST_F(RedeemJourney, ARewardShowsItsReplyAndIsNotClaimedTwice) {
    AnswerRewards(
        R"({"success":1,"reply":"A gift for you!","game":"Pemble","bundles":[{"reward_type":"ageGate","quantity":80}]})");
    StartAtMenuTwoDaysOn();
    RedeemInSettings("Welcome");
    WaitForRequest(1);
    WaitUntil([&] { return TextOf("promoCodeInput") == "A gift for you!"; }, "the reply");
    // The used code is kept in lower case with a comma after it, so "Welcome" becomes "welcome,".
    EXPECT_EQ(ReadPrefs().Get("CodesUsed", ""), "welcome,");
    // The reward carries 80 but 65 is stored, so the quantity is not taken over as it comes.
    EXPECT_EQ(ReadPrefs().Get("PlayerAge", 0), 65);
    Game().Shot("/tmp/qa-redeem.png");
}

}  // namespace
