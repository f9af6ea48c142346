/*
 * Builds the objects that the menu's lessons work with and wires them together, but starts no
 * lesson itself. One canvas carries the spotlight: a veil, an unseen highlight that shapes its
 * window, a press area and a pointing hand. Beside it a holder gets one child per lesson, which is
 * handed the rectangles and sprites of the controls to light up, and the tooltips to show with
 * them. The controls are read from the hub, so the energy button, the book manager, its play
 * button and its shelf must be built before AddMenuLessons runs.
 */
#include "home/tutorials/SpotlightVeil.h"
#include "home/tutorials/TutorialBookUI.h"
#include "home/tutorials/TutorialMainUI.h"
#include "home/tutorials/TutorialManager.h"
#include "home/tutorials/TutorialMasking.h"
#include "scenes/lessons/Lessons.h"
#include "scenes/lessons/Tooltip.h"
#include "scenes/text/Texts.h"
#include "shell/menu/BookManager.h"

namespace scenes {
namespace {

using namespace theme;

constexpr float kVeilAlpha = 0.62f;
/// The pointing hand's fingertip rests inside the highlight's lower right corner, clear of what the control says.
constexpr Vec2 kFingertip{-90, 18};

// Returns the highlight, because the press area and the hand are hung on it next. Veil and
// highlight are separate objects and both start inactive, so showing the spotlight means switching
// on the two of them.
ui::Image& AddVeil(Node canvas, TutorialMasking& spotlight) {
    engine::Object& object = Box(canvas, "maskObj");
    auto& veil = object.Add<SpotlightVeil>();
    veil.color = Color{kInk.r, kInk.g, kInk.b, kVeilAlpha};
    veil.rimColor = kButter;
    spotlight.maskObj = object;
    object.SetActive(false);

    // The highlight only shapes the veil's window; the control itself shows through it.
    auto& highlight = Picture(canvas, "maskSelection", "", Center({0, 0}, {100, 100}), Color{1, 1, 1, 0});
    // The highlight takes no touches itself; the press area that hangs on it does.
    highlight.raycastTarget = false;
    highlight.GetObject().SetActive(false);
    veil.window = highlight;
    return highlight;
}

// Both parts are children of the highlight, so they follow it from control to control and vanish
// when it is switched off.
void AddPressArea(Node highlight, TutorialMasking& spotlight) {
    engine::Object& area = Box(highlight, "maskButton", Center({0, 0}, {100, 100}));
    area.Add<ui::HitArea>();
    spotlight.maskButton = area.Add<ui::Button>();
    spotlight.pointer = AddPointingHand(highlight, "pointer", BottomRight(kFingertip));
}

void AddSpotlight(const HubParts& parts) {
    const ScreenParts screen = Screen(parts.root, "TutorialMasking", sorting::kLesson);
    auto& spotlight = screen.canvas.Add<TutorialMasking>();
    spotlight.maskSelection = AddVeil(screen.canvas, spotlight);
    AddPressArea(spotlight.maskSelection, spotlight);
    spotlight.defaultSprite = engine::LoadSprite("ui/rounded");
    // The list is gathered once, here, so a raycaster that is put under the main object later does
    // not get into it.
    for (ui::GraphicRaycaster* raycaster : parts.main.GetAllInChildren<ui::GraphicRaycaster>(true))
        spotlight.graphicRaycasterList.emplace_back(*raycaster);
}

// The object must carry an image, as the result of Get is used unchecked.
const engine::Sprite& SpriteOf(const engine::Object& object) { return object.Get<ui::Image>()->GetSprite(); }

/// An unseen frame around a control and what hangs off it, for a spotlight that must take in both.
ui::Image& AddSpotlightFrame(Node control, std::string name, ui::Insets overhang) {
    // The overhang is negated because Fill takes insets: a negative one pushes that edge outwards.
    // With left 20, top 16 and bottom 6, the frame is 20 wider and 22 taller than its control.
    const auto [left, top, right, bottom] = overhang;
    auto& frame =
        Picture(control, std::move(name), "ui/rounded", Fill({-left, -top, -right, -bottom}), Color{1, 1, 1, 0});
    // The frame is a child of the control, so a layout there would otherwise give it a place among
    // the real contents.
    IgnoreLayout(frame);
    return frame;
}

void AddMainLesson(const HubParts& parts, engine::Object& holder) {
    auto& lesson = holder.AddChild("TutorialMainUI").Add<TutorialMainUI>();
    const ScreenParts layer = AddTooltipLayer(lesson, "canvas");
    lesson.canvas = layer.canvas;
    lesson.tooltip = {AddTooltip(layer.safe, "energyTip", Text("lessons.energyTip"), Top({0, -470})),
                      AddTooltip(layer.safe, "playTip", Text("lessons.playTip"), At({0.5f, 0.25f}, {0, 330}))};

    // The energy's bolt stands out of its counter, and the cost hangs under the Play button.
    ui::Image& energy = AddSpotlightFrame(*parts.hub.energyButton, "energyUI", {.left = 20, .top = 16, .bottom = 6});
    lesson.energyUI = energy.Rectangle();
    lesson.energyUISprite = energy.GetSprite();
    // This reads the play button through the hub's book manager, so AddBookMenu has to come first.
    ui::Image& play = AddSpotlightFrame(*parts.hub.bookManager->playButton, "playUI", {.bottom = 44});
    lesson.playUI = play.Rectangle();
    lesson.playUISprite = play.GetSprite();
}

void AddBookLesson(const HubParts& parts, engine::Object& holder) {
    auto& lesson = holder.AddChild("TutorialBookUI").Add<TutorialBookUI>();
    const ScreenParts layer = AddTooltipLayer(lesson, "canvas");
    lesson.canvas = layer.canvas;
    lesson.tooltip = {AddTooltip(layer.safe, "bookTip", Text("lessons.bookTip"), At({0.5f, 0.7f}, {0, 250})),
                      AddTooltip(layer.safe, "pageTip", Text("lessons.pageTip"), Bottom({0, 420}))};

    const auto& books = parts.hub.bookManager->allBookGroup;
    // With an empty catalogue the lesson keeps its canvas and tooltips, but bookUI and bookSprite
    // stay unset.
    if (books.empty()) return;
    // The shelf adds its groups in the catalogue's order, so this is the first book. Its group
    // sits on the same object as the picture of the boards, which is why SpriteOf finds an image
    // there.
    engine::Object& cover = books.front()->GetObject();
    lesson.bookUI = ui::RectOf(cover);
    lesson.bookSprite = SpriteOf(cover);
}

}  // namespace

void AddMenuLessons(const HubParts& parts) {
    AddSpotlight(parts);
    engine::Object& holder = parts.root.AddChild("lessons");
    AddMainLesson(parts, holder);
    AddBookLesson(parts, holder);
    AddTownLesson(parts, holder);
    // The manager comes last, when the lessons already stand under the holder.
    holder.Add<TutorialManager>();
}

}  // namespace scenes
