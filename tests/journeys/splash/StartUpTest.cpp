/*
 * Follows the game from its first frame to the boot or the menu, for new and returning players.
 * The tests first set the time zone, language, preferences and save, and then call Start(), so the
 * splash finds them in place. They answer whatever notice or age gate appears, and check the
 * outcome in the calls recorded for outside services, in the stored preferences and in what is
 * drawn.
 */
#include <set>

#include "app/Launch.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "shell/boot/QuobStudio.h"
#include "support/Journey.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class StartUp : public Journey {
protected:
    // Hours ahead of UTC. With this offset a new player gets the privacy notice before the age
    // gate; the test that leaves the offset alone sees the gate straight away.
    static constexpr double kEurope = 1;

    // Groups the calls by service in the order of this list, not by time. An exact match therefore
    // proves the order of calls within one service, and also that the other four made none.
    std::vector<std::string> CallsOutward() {
        std::vector<std::string> made;
        for (const char* service : {"ads", "offerwall", "analytics", "attribution", "notifications"})
            for (const auto& call : Calls(service)) made.push_back(call.service + "." + call.call);
        return made;
    }
    // Digits are added to what the gate already holds: {3, 4} enters 34, while {2} after an
    // earlier tap on 1 enters 12.
    void TypeAge(std::initializer_list<int> digits) {
        for (const int digit : digits) Tap(fmt::format("NumericAgeGate/digit{}", digit));
        Tap("NumericAgeGate/okButton");
    }
};

TEST_F(StartUp, ANewPlayerInEuropeAcceptsTheNoticeTypesAnAgeAndReachesTheBoot) {
    options.utcOffsetHours = kEurope;
    Start();
    Tap("GDPRChildPortrait/acceptButton");
    WaitFor("NumericAgeGate");
    EXPECT_FALSE(Has("GDPRChildPortrait"));
    // Gives a service that wrongly started early the time to show up in the record.
    Wait(3);
    EXPECT_THAT(CallsOutward(), IsEmpty()) << "nothing may start before both are answered";
    EXPECT_THAT(Game().SceneNames(), ElementsAre("Splash"));

    TypeAge({3, 4});
    WaitUntil([&] { return !CallsOutward().empty(); }, "the attribution service");
    EXPECT_THAT(CallsOutward(), ElementsAre("attribution.resumeAllTracking", "attribution.initialize"));
    WaitForBoot();
    const auto prefs = ReadPrefs();
    EXPECT_EQ(prefs.Get<int>("HasShownGDPR"), 1);
    EXPECT_EQ(prefs.Get<int>("PlayerAge"), 34);
    EXPECT_EQ(prefs.Get<std::string>("UserType"), "EU");
    EXPECT_EQ(prefs.Get<int>("MySessions"), 2);
}

TEST_F(StartUp, AMinorElsewhereSeesOnlyTheAgeGateAndIsNotTracked) {
    Start();
    Tap("NumericAgeGate/digit1");
    EXPECT_FALSE(Has("GDPRChildPortrait"));
    TypeAge({2});
    WaitUntil([&] { return !CallsOutward().empty(); }, "the attribution service");
    EXPECT_THAT(CallsOutward(), ElementsAre("attribution.stopAllTracking", "attribution.initialize"));
    WaitForBoot();
    EXPECT_EQ(ReadPrefs().Get<std::string>("UserType"), "WW");
    EXPECT_EQ(ReadPrefs().Get<int>("PlayerAge"), 12);
}

TEST_F(StartUp, AReturningPlayerCanPressPlayWithinFiveSeconds) {
    options.utcOffsetHours = kEurope;
    WritePrefs(R"({"MySessions": 6, "MUSIC": 0.25})");
    AnswerConsent();
    WriteSave(ReturningPlayer());
    Start();
    WaitFor("SplashScreenController/gameSplashBackground");
    WaitUntil([&] { return CanTap("playButton"); }, "Play", 5);
    const double seconds = engine::Time().time;
    EXPECT_LT(seconds, 5);

    const auto jingle = Calls("audio", "play").front().args;
    EXPECT_EQ(jingle.Get<std::string>("clip"), "splash");
    EXPECT_FLOAT_EQ(jingle.Get<float>("volume"), 0.25f) << "at the volume of the music";
    EXPECT_FALSE(Has("NumericAgeGate") || Has("GDPR"));
    EXPECT_FALSE(Has("SplashScreenController"));
    WaitUntil([&] { return !HasScene(kLoadingScene); }, "the loading screen to leave");
    EXPECT_EQ(ReadPrefs().Get<int>("MySessions"), 7) << "the splash has run to its end";
}

TEST_F(StartUp, TheSplashDrawsOnlyThePagesThatTheWindowDecodesWhileItOpens) {
    AnswerConsent();
    WriteSave(ReturningPlayer());
    Start();
    std::set<std::string> drawn;
    // Runs frame by frame for as long as the splash is the sole scene; the comparison fails as
    // soon as a second scene is listed beside it.
    while (Game().SceneNames() == std::vector<std::string>{"Splash"}) {
        // Batches without a texture, or whose texture names no file, have no page to compare.
        for (const auto& batch : engine::DrawnFrame().Batches())
            if (batch.texture && !batch.texture->File().empty()) drawn.insert(batch.texture->File());
        Game().RunFrame();
    }
    // Without this, a loop that saw no textured batch would let the check below pass on an empty
    // set.
    ASSERT_THAT(drawn, Not(IsEmpty()));
    const std::vector<std::string> first = app::FirstPages();
    for (const std::string& page : drawn) EXPECT_THAT(first, Contains(page));
}

TEST_F(StartUp, TheNoticeAndTheGateFitInEveryLanguage) {
    options.utcOffsetHours = kEurope;
    for (const char* language :
         {"en", "es", "fr", "pt", "ru", "zh-Hans", "zh-Hant", "ja", "de", "it", "ko", "vi", "th"}) {
        options.language = language;
        // The previous run has to end before its preferences are emptied. Otherwise its accepted
        // notice would carry over, and the next language would not show the notice again.
        Kill();
        WritePrefs(engine::Json::Object());
        Start();
        WaitFor("GDPRChildPortrait/acceptButton");
        Wait(0.5);
        EXPECT_THAT(BrokenTexts(), IsEmpty()) << language;
        Tap("GDPRChildPortrait/acceptButton");
        WaitFor("NumericAgeGate/okButton");
        Wait(0.5);
        EXPECT_THAT(BrokenTexts(), IsEmpty()) << language;
    }
}

}  // namespace
