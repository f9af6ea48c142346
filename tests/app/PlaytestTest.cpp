/*
 * Drives a running game with the text commands of the playtest tool and checks the JSON replies,
 * the device clock, the recorded service calls and the log. BuildPanel supplies a small screen,
 * and its Witness component turns focus, pause and quit callbacks into log lines or a stored
 * count. Reading the log or the service calls also empties them, so the order of the reads matters
 * in these tests.
 */
#include "engine/ports/Clock.h"
#include "engine/storage/Deployment.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "playtest/Commands.h"
#include "support/Journey.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Logs what the operating system does to it.
class Witness : public Component {
    void OnApplicationFocus(bool hasFocus) override { log::Info("focus {}", hasFocus); }
    void OnApplicationPause(bool isPaused) override { log::Info("pause {} at {}", isPaused, Now().Format("HH:mm")); }
    // The count goes to the preferences rather than the log because it is read back after a
    // restart.
    void OnApplicationQuit() override { Prefs().SetInt("quits", Prefs().GetInt("quits") + 1); }
};

/// A half-faded panel with a button that vibrates and one that is locked.
void BuildPanel(Object& root) {
    root.AddChild("witness").Add<Witness>();
    Object& panel = ui::AddRect(ui::AddOverlayCanvas(root, "canvas").GetObject(), "panel").Stretch().GetObject();
    panel.Add<ui::CanvasGroup>().alpha = 0.5f;
    const auto addButton = [&](const char* name, float y) -> ui::Button& {
        Object& object = ui::AddRect(panel, name).Place({0, 0}, {100, y}, {200, 80}).GetObject();
        object.Add<ui::Image>();
        return object.Add<ui::Button>();
    };
    addButton("okButton", 300).onClick.Add(panel, [] { ThisDevice().Vibrate(); });
    addButton("lockedButton", 600).interactable = false;
    panel.AddChild("hidden").SetActive(false);
}

class Playtest : public Journey {
protected:
    Json Run(std::string_view line) { return playtest::RunCommand(Game(), line); }

    // Takes the log as well as reading it: each call returns the lines written since the one
    // before.
    std::vector<std::string> LogTexts() {
        std::vector<std::string> texts;
        for (const auto& line : Game().TakeLog()) texts.push_back(line.text);
        return texts;
    }
};

}  // namespace

TEST_F(Playtest, ReportsTheScreenInPixelsAndTapsReachIt) {
    options.screen = {540, 960};
    StartWith(BuildPanel);
    // A search path may skip levels, here "canvas", but each name in it must be an ancestor of the
    // next, which is why "witness/okButton" finds nothing below. At this screen size panel units
    // are halved: place {100, 300} and size {200, 80} become the corners 50, 150 and 150, 190. The
    // alpha is inherited from the panel's group.
    EXPECT_EQ(Find("Test/panel/okButton").ToJson(), Json::Parse(R"({"path": "Test/canvas/panel/okButton",
        "name": "okButton", "components": ["RectTransform", "Image", "Button"], "rect": [50, 150, 150, 190],
        "alpha": 0.5, "tappable": true, "hitRect": [50, 150, 150, 190]})"));
    // A locked button is still found but cannot be tapped, while an inactive object is not found
    // at all.
    EXPECT_EQ(Find("lockedButton").tappable, false);
    EXPECT_FALSE(Has("hidden"));
    EXPECT_FALSE(Has("witness/okButton"));

    Run("tap 100 170");
    EXPECT_EQ(Run("services")["calls"], Json::Parse(R"([{"service": "haptics", "call": "vibrate", "args": {}}])"));
    Run("drag 100 170 400 800 0.25");
    // The vibration was handed over by the previous read. The drag starts on the button but ends
    // away from it, so it adds no click.
    EXPECT_EQ(Run("services")["calls"], Json::Array());
    // The tap takes 2 frames and the drag 47, of which 15 are its 0.25 seconds at 60 frames a
    // second. Asking for services costs none.
    EXPECT_EQ(Run("stats").Get<int>("frames"), 2 + (1 + 15 + 30 + 1));
}

TEST_F(Playtest, TheClockAndItsTimersMoveOnlyWithTheCommands) {
    StartWith(BuildPanel);
    EXPECT_EQ(UtcNow(), DateTime(2030, 1, 1, 17));
    // Started at 12:00 local time, this is due at 12:10, inside the hour away below, so its line
    // must fall between the pause and the return.
    const auto timer = DeviceClock().StartTimer(TimeSpan::FromMinutes(10), [] { log::Info(Now().Format("HH:mm")); });
    static_cast<void>(DeviceClock().StartTimer(TimeSpan(), [] { log::Info("cancelled"); }));
    Run("wait 3");
    EXPECT_EQ(Now(), DateTime(2030, 1, 1, 12, 0, 3));

    const double engineTime = Time().time;
    // Throws away the lines logged so far, so that the next read holds only what "away" causes.
    LogTexts();
    Run("away 3600");
    EXPECT_THAT(LogTexts(),
                ElementsAre("focus false", "pause true at 12:00", "12:10", "pause false at 13:00", "focus true"));
    // The device clock may also go backwards: 13:00:03 less two hours is 11:00:03. Engine time
    // stands still for either trip.
    Run("away -7200");
    EXPECT_EQ(Now(), DateTime(2030, 1, 1, 11, 0, 3));
    EXPECT_EQ(Time().time, engineTime);
}

TEST_F(Playtest, OnlyAnOrderlyQuitRunsTheCallbacks) {
    StartWith(BuildPanel);
    // A restart alone ends the game without the quit callback, so no count is stored.
    Restart();
    EXPECT_FALSE(ReadPrefs().Has("quits"));
    App().Quit();
    EXPECT_TRUE(Run("wait 1").Get("quit", false));
    Restart();
    EXPECT_TRUE(Run("quit").Get("quit", false));
    EXPECT_TRUE(Run("tap 1 1").Get("quit", false));
    // One count is from App().Quit(), the other from the "quit" command. The tap sent after
    // quitting must not add a third.
    EXPECT_EQ(ReadPrefs().Get<int>("quits"), 2);
}

TEST_F(Playtest, ABadCommandIsAnsweredAndChangesNothing) {
    StartWith(BuildPanel);
    for (const char* line : {"", "dance", "wait", "wait -1", "wait NaN", "wait 1 2", "tap 1 x", "up 0", "down -1 0 0",
                             "drag 0 0 1 1 -1", "outcome ad paid", "scene Nowhere", "shot /no/such/folder/a.png"})
        EXPECT_NE(Run(line).Get("error", ""), "") << line;
    // No refused line may have run even one frame. The tap after it shows that the session still
    // takes commands.
    EXPECT_EQ(Run("stats").Get<int>("frames"), 0);
    EXPECT_TRUE(Run("tap 1 1").Get<bool>("ok"));
}

TEST_F(Playtest, OptionsDescribeTheDevice) {
    options = playtest::ParseOptions({"--data", folder.Path(), "--size", "720x1600", "--language", "zh-Hant", "--now",
                                      "2031-06-01T08:30:00", "--utc-offset", "5.5", "--development", "--set",
                                      "cheatServer=http://127.0.0.1:1/?a=b"});
    StartWith(BuildPanel);
    EXPECT_EQ(Screen().Size(), Vec2(720, 1600));
    EXPECT_EQ(ThisDevice().Language(), DeviceLanguage::ChineseTraditional);
    // 08:30 local time less the offset of 5.5 hours is 03:00 UTC.
    EXPECT_EQ(UtcNow(), DateTime(2031, 6, 1, 3));
    EXPECT_TRUE(App().IsDevelopment());
    // Only the first equals sign parts the name from the value, so the one in the query stays.
    EXPECT_EQ(Deployment().Get("cheatServer"), "http://127.0.0.1:1/?a=b");
    EXPECT_EQ(Deployment().Address("rewardsServer", "/claim"), "");

    using Arguments = std::vector<std::string>;
    for (const Arguments& bad : {Arguments{}, {"--data", "d", "--size", "0x9"}, {"--data", "d", "--seed"}, {"--what"}})
        EXPECT_THROW(playtest::ParseOptions(bad), std::invalid_argument);
}

TEST_F(Playtest, TheDeviceOpensOnlyWebMailAndStoreAddresses) {
    StartWith(BuildPanel);
    for (const char* url : {"file:///etc/passwd", "/bin/sh", "", "mailto:help@example.com"}) ThisDevice().OpenUrl(url);
    const auto calls = Calls("system", "openUrl");
    // Asserts rather than expects, because the next line indexes the list.
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].args["url"], "mailto:help@example.com");
}
