#include "home/tutorials/TutorialLevel.h"
#include "scenes/lessons/Lessons.h"
#include "scenes/lessons/Tooltip.h"
#include "scenes/text/Texts.h"

namespace scenes {
namespace {

using namespace theme;

/// The guide hand is drawn at this size in canvas units; it grows a little more as it sets off.
constexpr float kGuideHandSize = 260;
/// From the hint button's middle to the bobbing fingertip: just under the button.
constexpr Vec2 kHintHandOffset{0, -86};

void AddGuideHand(TutorialLevel& lesson, ui::RectTransform& handLayer) {
    auto& hand = Picture(handLayer, "handObject", "ui/hand", Center({0, 0}, {kGuideHandSize, kGuideHandSize}));
    lesson.handObject = hand.GetObject();
}

void AddHintOverlay(TutorialLevel& lesson, const LevelScreen& screen) {
    const ScreenParts overlay = AddTooltipLayer(lesson, "showHintTutorialObject");
    lesson.showHintTutorialObject = overlay.canvas;
    lesson.showHintTutorialCanvasGroup = overlay.canvas.Add<ui::CanvasGroup>();
    AddTooltip(overlay.safe, "hintTip", Text("lessons.hintTip"), Bottom({-90, 760}));
    lesson.showHintTutorialHandObject = AddPointingHand(overlay.safe, "showHintTutorialHandObject", Center({0, 0}));
    lesson.showHintTutorialHandOffset = kHintHandOffset;
    lesson.showHintTutorialImage = screen.canvas.showAdHintButton->Get<ui::Image>();
}

}  // namespace

void AddLevelLesson(const LevelScreen& screen) {
    engine::Object& object = screen.canvas.GetObject().AddChild("tutorialLevel");
    object.SetActive(false);
    screen.canvas.tutorialLevel = object;
    auto& lesson = object.Add<TutorialLevel>();
    auto& scroll = object.Add<HorizontalScrollToTarget>();
    scroll.scrollRect = screen.canvas.GetObject().Get<HorizontalScrollToTarget>()->scrollRect;
    lesson.horizontalScrollToTarget = scroll;
    AddGuideHand(lesson, screen.handLayer);
    AddHintOverlay(lesson, screen);
}

}  // namespace scenes
