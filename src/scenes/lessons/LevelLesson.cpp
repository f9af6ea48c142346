#include "home/tutorials/TutorialLevel.h"
#include "scenes/lessons/Lessons.h"
#include "scenes/lessons/Tooltip.h"
#include "scenes/text/Texts.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;

/// The guide hand is drawn at this size in canvas units; it grows a little more as it sets off.
constexpr float kGuideHandSize = 260;
/// From the hint button's middle to the bobbing fingertip: just under the button.
constexpr Vec2 kHintHandOffset{0, -86};
/// Where the Pemble of the pouch stands, so that the one who speaks stands in front of it, above the veil.
constexpr Vec2 kPembleFeet{156, 246};
constexpr float kPembleScale = 0.74f;

void AddGuideHand(TutorialLevel& lesson, ui::RectTransform& handLayer) {
    auto& hand = Picture(handLayer, "handObject", "ui/hand", Center({0, 0}, {kGuideHandSize, kGuideHandSize}));
    lesson.handObject = hand.GetObject();
}

void AddHintOverlay(TutorialLevel& lesson, const LevelScreen& screen) {
    const ScreenParts overlay = AddTooltipLayer(lesson, "showHintTutorialObject");
    lesson.showHintTutorialObject = overlay.canvas;
    lesson.showHintTutorialCanvasGroup = overlay.canvas.Add<ui::CanvasGroup>();
    engine::Object& tip = Box(overlay.safe, "hintTip");
    Character(tip, "pemble", kPemble, BottomLeft(kPembleFeet), kPembleScale);
    Bubble(tip, "bubble", Text("lessons.hintTip"), BottomLeft({560, 640}, {680, 240}), Side::Bottom, -230);
    lesson.showHintTutorialHandObject = AddPointingHand(overlay.safe, "showHintTutorialHandObject", Center({0, 0}));
    lesson.showHintTutorialHandOffset = kHintHandOffset;
    lesson.showHintTutorialImage = screen.canvas.showAdHintButton->Get<ui::Image>();
}

}  // namespace

void AddLevelLesson(engine::Object& root, const LevelScreen& screen) {
    // Beside the level's canvas, not in it: its overlay must be a canvas of its own, over the spotlight.
    engine::Object& object = root.AddChild("tutorialLevel");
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
