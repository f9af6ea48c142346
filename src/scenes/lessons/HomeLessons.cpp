#include "home/bag/IsoBagPaginator.h"
#include "home/bag/IsoBagSlot.h"
#include "home/shop/IsometricShopManager.h"
#include "home/tutorials/TutorialTownUI.h"
#include "scenes/lessons/Lessons.h"
#include "scenes/lessons/Tooltip.h"
#include "scenes/text/Texts.h"
#include "shell/hub/GameManager.h"

namespace scenes {
namespace {

using namespace theme;

/// The piece that the room step grants, and the house that the town tip leads to.
constexpr std::string_view kBedGuid = "quilted-bed", kPembleHouse = "Pemble House", kPembleHome = "PembleHouse";
/// Where the room step's hand lays the bed down: the middle of the floor.
constexpr Vec2 kFloorSpot{-60, -40};

TutorialTownUI& AddLesson(Node parent, std::vector<std::pair<std::string, Words>> tips, std::vector<Spot> spots) {
    auto& lesson = parent->AddChild("TutorialTownUI").Add<TutorialTownUI>();
    const ScreenParts layer = AddTooltipLayer(lesson, "canvas");
    lesson.canvas = layer.canvas;
    for (size_t i = 0; i < tips.size(); ++i) {
        // Only the tips of this scene are built; the others keep their places in the list, empty.
        if (tips[i].first.empty()) {
            lesson.tooltip.emplace_back();
            continue;
        }
        lesson.tooltip.emplace_back(AddTooltip(layer.safe, tips[i].first, tips[i].second, spots[i]));
    }
    return lesson;
}

/// The picture that shapes the spotlight's window over a control, or the plain rounded one.
engine::Sprite SpriteOf(const ui::Button* button) {
    const auto* image = button ? button->Get<ui::Image>() : nullptr;
    return image && image->GetSprite() ? image->GetSprite() : engine::LoadSprite("ui/rounded");
}

}  // namespace

void AddTownLesson(const HubParts& parts, engine::Object& holder) {
    TutorialTownUI& lesson = AddLesson(holder, {{"townTip", Text("lessons.townTip")}}, {At({0.5f, 0.37f}, {0, 0})});
    lesson.townUI = parts.hub.townButton->Rectangle();
    lesson.townUISprite = SpriteOf(parts.hub.townButton.Get());
}

void AddTownMapLesson(engine::Object& root) {
    engine::Object* plot = root.Find("plot " + std::string(kPembleHouse));
    TutorialTownUI& lesson =
        AddLesson(root, {{"", {}}, {"houseTip", Text("lessons.houseTip")}}, {{}, At({0.5f, 0.78f}, {0, 0})});
    lesson.pembleHomeSceneName = kPembleHome;
    if (!plot) return;
    // The frame takes in the house's tag below it too.
    auto& frame = Picture(*plot, "pembleHouseUI", "ui/rounded", Fill({-20, -20, -20, -135}), Color{1, 1, 1, 0});
    frame.raycastTarget = false;
    lesson.pembleHouseUI = frame.Rectangle();
    lesson.pembleHouseSprite = frame.GetSprite();
}

void AddRoomLesson(engine::Object& root, IsoSelectionManager& room, const ScreenParts& screen) {
    TutorialTownUI& lesson = AddLesson(root,
                                       {{"", {}},
                                        {"", {}},
                                        {"bedTip", Text("lessons.bedTip")},
                                        {"shopTip", Text("lessons.shopTip")},
                                        {"randomTip", Text("lessons.randomTip")}},
                                       // The random piece keeps its distance from the top, so its tip does too.
                                       {{}, {}, Top({0, -520}), Top({0, -520}), Top({0, -1056})});
    lesson.tutorialBedGuid = kBedGuid;
    lesson.tutorialBedFilterType = IsoFurnitureData::Data::FurnitureType::Surface;
    lesson.shopSprite = SpriteOf(room.furnitureShopButton.Get());
    if (GameManager::instance && GameManager::instance->isometricShopManager)
        lesson.randomSprite = SpriteOf(GameManager::instance->isometricShopManager->randomFurnitureButton.Get());

    // The hand travels over the room's own controls, from the bag's first slot to the floor.
    const auto* bar = root.GetInChildren<IsoBagPaginator>(true);
    if (!bar || bar->slots.empty() || !bar->slots.front()) return;
    lesson.handPointA = ui::RectOf(Box(*bar->slots.front(), "handPointA", Center({0, 0}, {10, 10})));
    lesson.handPointB = ui::RectOf(Box(screen.safe, "handPointB", Center(kFloorSpot, {10, 10})));
    engine::Object& hand = AddPointingHand(screen.safe, "tutorialHand", Center({0, 0}));
    auto& fade = hand.Add<ui::CanvasGroup>();
    fade.blocksRaycasts = false;
    lesson.tutorialHand = ui::RectOf(hand);
    lesson.tutorialHandCanvasGroup = fade;
    hand.SetActive(false);
}

}  // namespace scenes
