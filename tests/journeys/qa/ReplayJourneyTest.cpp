/*
 * Records, uploads, downloads and plays input macros through the replay tool, with the cheat
 * server on loopback. A macro is text with one action per line, headed by the resolution it was
 * recorded at. The first two tests go through the tool's panel, which ShowReplayTool brings up
 * from the QA pop-up; the last hands macros straight to ExecuteMacro. Playing runs beside the
 * game, so the tests wait for its effects on the screen, in the log or among the system calls.
 */
#include "engine/core/Strings.h"
#include "engine/scene/Screen.h"
#include "qa/replay/ReplaySystemCheats.h"
#include "support/CheatServer.h"

namespace {

constexpr const char* kThisDevice = "0123456789abcdef0123456789abcdef";

/// A tester's device, marked for the QA button, with the cheat server on loopback.
class ReplayJourney : public CheatServerTest {
protected:
    void StartMarked() {
        WritePrefs(fmt::format(R"({{"PlayerAge": 30, "HasShownGDPR": 1, "QA_MENU": "{}"}})", kThisDevice));
        StartAtMenu();
    }
    // The pop-up has to be closed again, or it would lie over the menu that the macro is recorded
    // on.
    void ShowReplayTool() {
        Tap("qaButton");
        Tap("sectionsDropdown");
        Tap("option2");
        Tap("showReplayButton");
        Tap("CheatsPopup/closeButton");
        WaitUntilGone("sectionsDropdown");
        WaitFor("recButton");
    }
    void Type(const std::string& field, const std::string& text) {
        Tap(field);
        Game().Type(text);
    }
};

TEST_F(ReplayJourney, AMacroThatWasRecordedUploadedAndDownloadedPressesTheSameButtons) {
    Answer("/game/macros", R"({"success":1,"insertId":77})");
    StartMarked();
    ShowReplayTool();
    Tap("recButton");
    Wait(1.5);  // the recorder starts after a second's notice
    const engine::Vec2 title = CenterOf("replayPanel/title");
    Game().Drag(title, title + engine::Vec2{0, 300}, 0.5);  // moving the panel is not recorded
    // The wide tolerance allows for the part of the drag that passes before the panel starts to
    // follow.
    EXPECT_NEAR(CenterOf("replayPanel/title").y, title.y + 300, 40);
    Tap("settingButton");
    WaitFor("settingsPopUp");
    Wait(1);
    Tap("settingsPopUp/closeButton");
    WaitUntilGone("settingsPopUp");
    Tap("stopRectButton");
    Type("userName", "Tess");
    Tap("descriptionFile");  // and type on the tool's own keyboard
    // Spells "Hi 2": keyAa switches to capitals for the H and back for the i, then the 1 is typed
    // and erased before the 2.
    for (const char* key : {"keyAa", "keyh", "keyAa", "keyi", "key ", "key123", "key1", "key<-", "key2", "keyDone"})
        Tap(key);
    Game().Shot("/tmp/qa-replay.png");
    Tap("descriptionFile");
    Game().Shot("/tmp/qa-keyboard.png");
    Tap("keyDone");
    Tap("uploadMacroButton");

    const SeenRequest upload = WaitForRequest(1);
    const std::string macro = upload.Field("macro");
    const std::vector<std::string> lines = engine::Split(macro, '\n');
    // The heading, then a wait and a tap for opening the settings, the same for closing them, and
    // the empty rest after the last line break. The drag of the panel and the tap on the stop
    // button must add no lines.
    ASSERT_EQ(lines.size(), 6u) << macro;
    EXPECT_EQ(lines[0], "Resolution 1080 x 1920 @ 60Hz");
    EXPECT_TRUE(lines[1].starts_with("Wait ")) << macro;
    EXPECT_TRUE(lines[2].starts_with("Tap ")) << macro;
    EXPECT_TRUE(lines[4].starts_with("Tap ")) << macro;
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(upload.Field("name"), "Tess");
    EXPECT_EQ(upload.Field("description"), "Hi 2");
    // Only the date is compared, since the time of day depends on how long the steps took.
    EXPECT_EQ(upload.Field("creationTime").substr(0, 10), "2030-01-01");
    WaitFor("dialogButton0");
    EXPECT_TRUE(Shows("The Uploaded Macro ID is: 77"));
    Tap("dialogButton0");

    // The server gives back the very text that was uploaded, so the round trip is tested with a
    // real recording.
    Answer(
        "/game/macros/77",
        engine::Json::Object({{"success", 1}, {"message", engine::Json::Object({{"idMacro", 77}, {"macro", macro}})}})
            .Dump());
    Type("macroId", "77");
    Tap("downloadMacroButton");
    EXPECT_EQ(WaitForRequest(2).path, "/api/v2/cheats/game/macros/77");
    // The test itself does not touch the settings button here: the pop-up opens and closes through
    // the replayed taps.
    WaitFor("settingsPopUp");
    EXPECT_FALSE(Has("recButton"));  // the panel steps aside while the macro plays
    WaitUntilGone("settingsPopUp");
    EXPECT_TRUE(Logged("Toast: Replay has ended / stopped"));
}

TEST_F(ReplayJourney, GarbledMacrosEndAndAnEndlessOneLetsTheGameGoOn) {
    StartMarked();
    // Each macro breaks the format in its own way: no heading, words for numbers, an unknown
    // action, nothing but line breaks. The last is well formed but loops a million times.
    const char* macros[] = {"Tap 540 960\n", "Resolution 1080 x 1920 @ 60Hz\nTap x y\n",
                            "Dance 1 2\n",   "Resolution 1080 x 1920 @ 60Hz\nWhile lots\nEnd\n",
                            "\n\n",          "Resolution 1080 x 1920 @ 60Hz\nWhile 1000000\nField instant\nEnd\n"};
    // The id field keeps what was typed before, so the ids run 1, 12, 123 ...
    std::string id;
    for (const char* macro : macros) {
        // The digit typed is one more than the length so far: with "12" in the field, 3 is typed
        // and the id is "123".
        const std::string digit = std::to_string(id.size() + 1);
        id += digit;
        Answer("/game/macros/" + id,
               engine::Json::Object(
                   {{"success", 1}, {"message", engine::Json::Object({{"idMacro", 1}, {"macro", macro}})}})
                   .Dump());
        ShowReplayTool();
        Type("macroId", digit);
        Tap("downloadMacroButton");
        // One request is made per macro, so the length of the id is also the number of the
        // request.
        EXPECT_EQ(WaitForRequest(id.size()).path, "/api/v2/cheats/game/macros/" + id);
        Wait(0.5);
    }
    EXPECT_TRUE(Logged("The macro cannot be played on: a position is not finite"));
    EXPECT_TRUE(Logged("The macro cannot be played on: not a number in a macro: "));
    EXPECT_TRUE(Logged("A macro line has no action that can be played: Dance 1 2"));
    EXPECT_TRUE(Logged("The macro cannot be played on: not a whole number in a macro: lots"));

    // The endless one plays a hundred lines a frame, and the game answers meanwhile.
    Tap("settingButton");
    WaitFor("settingsPopUp");
}

TEST_F(ReplayJourney, AMacroOfAnotherScreenShapeSwitchesTheScreenToItsOwnFirst) {
    using Velomark::VeloFramework::ReplayInputsSystem::ReplaySystemCheats;
    StartMarked();
    // Drops the system calls made during the start, so that those counted below come from the
    // macros.
    ForgetCalls();
    // 720 / 1280 and 1080 / 1920 are both 0.5625, so the positions can be scaled without a switch.
    ReplaySystemCheats::ExecuteMacro("Resolution 720 x 1280 @ 60Hz\nWait 0.1\n");
    Wait(0.5);
    EXPECT_TRUE(Calls("system", "setResolution").empty()) << "a screen of the same shape is scaled to";
    ReplaySystemCheats::ExecuteMacro("Resolution 100000 x 1 @ 60Hz\nWait 0.1\n");
    Wait(0.5);
    EXPECT_TRUE(Calls("system", "setResolution").empty()) << "no device has such a screen";

    // 1080 / 2400 is 0.45 against the 0.5625 of the current screen, so scaling would distort the
    // positions and the screen is switched.
    ReplaySystemCheats::ExecuteMacro("Resolution 1080 x 2400 @ 60Hz\nWait 0.1\n");
    Wait(0.5);
    const auto switches = Calls("system", "setResolution");
    // Must be exactly one before switches[0] is read.
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].args.Get<int>("width"), 1080);
    EXPECT_EQ(switches[0].args.Get<int>("height"), 2400);
    EXPECT_TRUE(switches[0].args.Get<bool>("fullScreen"));
    EXPECT_EQ(engine::Screen().Size(), engine::Vec2(1080, 2400));
    EXPECT_TRUE(Shows("Play")) << "the menu is laid out anew on the new screen";
}

}  // namespace
