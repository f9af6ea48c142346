/*
 * Builds a scene of one card, whose button calls a test ad component kept on an object of its own.
 */
#include "scenes/services/AdsDemoScene.h"

#include "scenes/services/DemoCard.h"
#include "services/ads/AdDemonstrations.h"

namespace scenes {
namespace {

using namespace theme;

void Build(engine::Object& root) {
    auto& card = DemoCard(root, "videoCard", "Test video", "A rewarded test video, which logs whether it paid.");
    auto& testAd = root.AddChild("TestAdScript").Add<TestAdScript>();
    // The lambda's reference is to the component, not to a local of Build, so it stays valid after
    // Build returns.
    Button(card, "callAdButton", "icons/video", "Play a test video", Bottom({0, 120}, {640, 142}), Tone::Sky)
        .onClick.Add(testAd, [&testAd] { testAd.CallAd(); });
}

}  // namespace

engine::SceneDefinition AdsDemoScene() { return {std::string(kAdsDemoScene), Build}; }

}  // namespace scenes
