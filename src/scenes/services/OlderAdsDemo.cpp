/*
 * Drives the older ads component from four buttons and shows on screen what it reports back.
 * Presses go straight to the component; its answers return through three events, which update the
 * pill for video readiness and one shared label for how the last video or interstitial ended.
 * Since that label is shared, each result replaces the one before.
 */
#include "scenes/services/OlderAdsDemo.h"

#include "scenes/theme/Theme.h"
#include "services/oldads/AdsManager.h"

namespace scenes {
namespace {

using namespace theme;
using Velomark::Ads::AdsManager;

// Completion is tested first, so an error that comes with a completed video is not shown. A
// completed "olderDemo" with a reward of 5 "coins" reads "olderDemo" paid 5 coins; without
// completion it reads as failed if there is an error, and as unpaid otherwise.
std::string EndText(const engine::AdPlacement& placement, bool completed, const std::string& name,
                    const std::optional<engine::AdError>& error) {
    if (completed)
        return "\"" + name + "\" paid " + std::to_string(placement.rewardAmount) + " " + placement.rewardName;
    if (error) return "\"" + name + "\" failed: " + error->description;
    return "\"" + name + "\" ended unpaid";
}

void AddButtons(AdsManager& ads, Node column) {
    // This helper runs only while the buttons are being added, so it may capture everything by
    // reference. The actions outlive this call and capture just the component, which must live as
    // long as the buttons can be pressed.
    const auto add = [&](std::string name, std::string_view icon, const char* words, Tone tone,
                         std::function<void()> action) {
        Button(column, std::move(name), icon, words, Size(720, 136), tone).onClick.Add(ads, std::move(action));
    };
    add("showVideoButton", "icons/video", "Play a video", Tone::Butter, [&ads] { ads.ShowVideo("olderDemo"); });
    // Loading and showing are separate presses: the show button below asks for no load itself.
    add("loadInterstitialButton", "icons/download", "Load an interstitial", Tone::Sky,
        [&ads] { ads.LoadInterstitial(); });
    add("showInterstitialButton", "icons/play", "Show the interstitial", Tone::Sky,
        [&ads] { ads.ShowInsterstitial("olderDemo"); });
    // A static call, so it needs no instance to capture.
    add("testSuiteButton", "icons/search", "Open the test suite", Tone::Lilac, [] { AdsManager::OpenTestSuite(); });
}

void Build(engine::Object& root) {
    const ScreenParts screen = Screen(root, "demo", sorting::kPopUp);
    Backdrop(screen.canvas, kMint);
    auto& panel = Panel(screen.safe, "panel", Center({0, 60}, {960, 1180}));
    Ribbon(panel, "title", "Older ad manager", Top({0, -10}, {760, 128}));
    auto& column = Column(panel, "column", Center({0, -20}, {860, 0}), 28);
    Paragraph(column, "note", "It starts the ad service on its own once an age is stored.", 820, kBody);
    // Made before the buttons and listeners, which all hold a reference to it.
    auto& ads = root.AddChild("AdsManager").Add<AdsManager>();
    auto& ready = Pill(column, "readyPill", "No video yet", Size(560, 92), Light(kSky));
    auto& result = Label(column, "resultLabel", "", Size(820, 100), kBody);
    AddButtons(ads, column);
    // The false text matches the pill's starting text, so the pill reads the same before the first
    // event as after a "not ready" one.
    ads.onAdAvaible.Add(
        ready, [&ready](bool isReady) { LabelOf(ready).SetText(isReady ? "A video is ready" : "No video yet"); });
    ads.onVideoAdHasEnded.Add(
        result, [&result](const auto& placement, bool completed, const std::string& name, const auto& error) {
            result.SetText(EndText(placement, completed, name, error));
        });
    // The second argument is ignored, so a failure shows no reason here.
    ads.onInterstitialClosed.Add(result, [&result](bool closed, const auto&) {
        result.SetText(closed ? "The interstitial closed" : "The interstitial failed");
    });
    Character(screen.safe, "character", kPemble, BottomRight({-200, 40}), 0.9f);
}

}  // namespace

engine::SceneDefinition OlderAdsDemoScene() { return {kOlderAdsDemoScene, Build}; }

}  // namespace scenes
