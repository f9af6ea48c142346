#include "scenes/services/AdsDemoScene.h"

#include "scenes/theme/Theme.h"
#include "services/ads/AdDemonstrations.h"

namespace scenes {
namespace {

using namespace theme;

/// A card of the screen: a title on a ribbon and a line on what it shows.
engine::Object& AddCard(Node parent, std::string name, const char* title, const char* note, float y, Color color) {
    auto& card = Panel(parent, std::move(name), Center({0, y}, {940, 560}), Light(color));
    Ribbon(card, "title", title, Top({0, -10}, {640, 120}));
    Paragraph(Box(card, "note", Center({0, 60}, {820, 140})), "note", note, 820, kBody);
    return card.GetObject();
}

void Build(engine::Object& root) {
    const ScreenParts screen = Screen(root, "demo", sorting::kPopUp);
    Backdrop(screen.canvas, kSky);

    auto& video = AddCard(screen.safe, "videoCard", "Test video", "A rewarded test video, which logs whether it paid.",
                          330, kCream);
    auto& testAd = root.AddChild("TestAdScript").Add<TestAdScript>();
    Button(video, "callAdButton", "icons/video", "Play a test video", Bottom({0, 120}, {640, 142}), Tone::Sky)
        .onClick.Add(testAd, [&testAd] { testAd.CallAd(); });

    auto& wall = AddCard(screen.safe, "offerwallCard", "Offerwall", "The credit that the offerwall reports shows here.",
                         -300, kMint);
    auto& popUp = root.AddChild("OfferwallRewardPopup").Add<OfferwallRewardPopup>();
    Button(wall, "showOfferwallButton", "icons/gift", "Open the offerwall", Bottom({0, 120}, {640, 142}), Tone::Lilac)
        .onClick.Add(popUp, [&popUp] { popUp.ShowOfferwall(); });
    auto& credit = Pill(wall, "offerwallRewardGO", "", Center({0, -40}, {420, 92}), kCream);
    Picture(credit, "icon", "icons/gift", Left({50, 4}, {70, 70}));
    popUp.rewardText = LabelOf(credit);
    popUp.offerwallRewardGO = credit.GetObject();
    credit.GetObject().SetActive(false);
    Character(screen.safe, "character", kPembleDelighted, BottomLeft({180, 40}), 0.8f);
}

}  // namespace

engine::SceneDefinition AdsDemoScene() { return {std::string(kAdsDemoScene), Build}; }

}  // namespace scenes
