#include "scenes/services/AdsDemoScene.h"

#include "scenes/theme/Theme.h"
#include "services/ads/AdDemonstrations.h"

namespace scenes {
namespace {

using namespace theme;

void Build(engine::Object& root) {
    const ScreenParts screen = Screen(root, "demo", sorting::kTesterTools);
    Solid(screen.canvas, "backdrop", kPaper, Fill()).GetObject().SetSiblingIndex(0);
    auto& column = Column(screen.safe, "column", Center({0, 0}, {900, 0}), 30);
    Label(column, "title", "Ad demonstrations", Size(900, 110), kHeading);

    auto& testAd = root.AddChild("TestAdScript").Add<TestAdScript>();
    Button(column, "callAdButton", "icons/video", "Play a test video", Size(700, 130), Tone::Sky)
        .onClick.Add(testAd, [&testAd] { testAd.CallAd(); });

    auto& popUp = root.AddChild("OfferwallRewardPopup").Add<OfferwallRewardPopup>();
    Button(column, "showOfferwallButton", "icons/gift", "Open the offerwall", Size(700, 130), Tone::Lilac)
        .onClick.Add(popUp, [&popUp] { popUp.ShowOfferwall(); });
    auto& credit = Pill(column, "offerwallRewardGO", "", Size(520, 92), Light(kMint));
    Picture(credit, "icon", "icons/gift", Left({40, 4}, {70, 70}));
    popUp.rewardText = LabelOf(credit);
    popUp.offerwallRewardGO = credit.GetObject();
    credit.GetObject().SetActive(false);
}

}  // namespace

engine::SceneDefinition AdsDemoScene() { return {std::string(kAdsDemoScene), Build}; }

}  // namespace scenes
