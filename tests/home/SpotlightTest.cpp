/*
 * Drives the tutorial spotlight with simulated taps and checks who gets the press, the spotlight's
 * own button or the menu control beneath it. Steps are bound through MaskTargetOnCanvas, and their
 * actions write a name into a list the fixture keeps. Comparing that list with the count of clicks
 * on the menu's button shows where a tap went. The later tests take parts away and check that a
 * spotlight which cannot open leaves the game answering.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/UiTest.h"
#include "home/tutorials/SpotlightVeil.h"
#include "home/tutorials/TutorialLevel.h"
#include "home/tutorials/TutorialMasking.h"

namespace {

using testing::ElementsAre;

/// A menu canvas with one button, and the spotlight on a canvas of its own above it.
class Spotlight : public UiTest {
protected:
    /// As a scene's builder makes it: every field is set before it wakes.
    TutorialMasking& AddSpotlight() {
        // The component is made inside the Build callback, so this pointer carries it out to the
        // caller.
        TutorialMasking* made = nullptr;
        engine::Build([&] {
            auto& spotlight = root.Add<TutorialMasking>();
            spotlight.maskObj = AddBox(root, {0, 0}, {1080, 1920}, "maskObj");
            auto& veil = spotlight.maskObj->Add<SpotlightVeil>();
            spotlight.maskSelection = AddBox(root, {0, 0}, {10, 10}, "maskSelection").Get<ui::Image>();
            // The veil's window is the selection itself, so the opening follows the highlight
            // wherever a step puts it.
            veil.window = spotlight.maskSelection;
            engine::Object& area = ui::AddRect(spotlight.maskSelection->GetObject(), "maskButton").GetObject();
            area.Add<ui::HitArea>();
            spotlight.maskButton = area.Add<ui::Button>();
            spotlight.defaultSprite = engine::MakeSprite(engine::Bitmap(48, 24));
            // The menu's raycaster is listed here so that the spotlight can switch the menu's
            // controls off while it is up.
            spotlight.graphicRaycasterList.emplace_back(*menu.Get<ui::GraphicRaycaster>());
            // Both start hidden, so a test that finds the spotlight showing knows that a step
            // raised it.
            spotlight.maskObj->SetActive(false);
            spotlight.maskSelection->GetObject().SetActive(false);
            made = &spotlight;
        });
        return *made;
    }

    engine::Action Step(std::string name) {
        // The name is captured by value, as the parameter is gone by the time the action runs.
        return {app, [this, name] { steps.push_back(name); }};
    }
    Vec2 TargetMiddle() const { return target.Rectangle().ScreenRect().Center(); }

    // Members are initialised in the order they are declared: the target needs the menu, and
    // AddSpotlight reads the menu's raycaster, so both canvas members must stay above it.
    ui::Canvas& menuCanvas = ui::AddOverlayCanvas(stage, "menu", -1);
    engine::Object& menu = menuCanvas.GetObject();
    ui::Button& target = AddButton(menu, {300, 900}, {240, 120});
    TutorialMasking& spotlight = AddSpotlight();
    engine::Sprite sprite = engine::MakeSprite(engine::Bitmap(16, 16));
    std::vector<std::string> steps;
};

TEST_F(Spotlight, AChainKeepsTheMenuDeadUntilItsLastPress) {
    // The last flag tells whether the step ends the chain: false here, true for the second step
    // below.
    ASSERT_TRUE(spotlight.MaskTargetOnCanvas(&target.Rectangle(), &sprite, false, false, Step("first")));
    RunFrames();
    EXPECT_TRUE(spotlight.raycastDisabled);
    // The target stands at 300, 900 and measures 240 by 120, so the window ends at 540, 1020.
    EXPECT_THAT(spotlight.maskSelection->Rectangle().ScreenRect(), Spans(300, 900, 540, 1020));

    Tap({900, 300});  // outside the window: the veil takes it, and the menu's button is off
    Tap(TargetMiddle());
    EXPECT_THAT(steps, ElementsAre("first"));
    EXPECT_TRUE(spotlight.IsShowing()) << "a chain stays up between its steps";

    spotlight.MaskTargetOnCanvas(&target.Rectangle(), &sprite, false, true, Step("last"));
    Tap(TargetMiddle());
    EXPECT_THAT(steps, ElementsAre("first", "last"));
    EXPECT_FALSE(spotlight.IsShowing());
    EXPECT_FALSE(spotlight.raycastDisabled);
    EXPECT_EQ(clicks, 0) << "the press went to the spotlight, not to the control under it";
    // The same tap on the same spot counts as a click now that the menu's raycaster is back.
    Tap(TargetMiddle());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Spotlight, TheHighlightTakesTheTargetsLookOrItsOwn) {
    struct Case {
        const char* what;
        bool hasSprite, hasImage;
        ui::Image::Type type;
        bool preserveAspect;
        Vec2 size;
    };
    const auto sliced = ui::Image::Type::Sliced, simple = ui::Image::Type::Simple;
    // A sliced target lends its type and its size. A target without an image gives a simple
    // picture that keeps its aspect. Without a sprite the default one is used, and the highlight
    // takes that sprite's 48 by 24.
    for (const auto& [what, hasSprite, hasImage, type, preserveAspect, size] :
         {Case{"a sliced target", true, true, sliced, false, {240, 120}},
          {"a target without a picture", true, false, simple, true, {240, 120}},
          {"a step without a sprite", false, true, simple, false, {48, 24}}}) {
        ui::RectTransform& rect = ui::AddRect(menu, what).Place({0, 0}, {100, 100}, {240, 120});
        if (hasImage) rect.GetObject().Add<ui::Image>().type = sliced;
        // No step here ends the chain, so each call finds the spotlight still up from the case
        // before, and any look left over from that case would show.
        spotlight.MaskTargetOnCanvas(&rect, hasSprite ? &sprite : nullptr, false, false, {});
        EXPECT_EQ(spotlight.maskSelection->type, type) << what;
        EXPECT_EQ(spotlight.maskSelection->preserveAspect, preserveAspect) << what;
        EXPECT_THAT(spotlight.maskSelection->Rectangle().Size(), IsNear(size.x, size.y)) << what;
    }
}

TEST_F(Spotlight, AMissingPartShowsNothingAndBindsNothing) {
    // A refused step must leave the raycasters on: a dead menu with no spotlight would give the
    // player nothing to press.
    spotlight.maskButton = nullptr;
    EXPECT_FALSE(spotlight.MaskTargetOnCanvas(&target.Rectangle(), &sprite, false, true, Step("never")));
    EXPECT_FALSE(spotlight.IsShowing());
    EXPECT_FALSE(spotlight.raycastDisabled);
    // Called directly, as there is no button left to carry a tap; the refused step must not have
    // stayed bound.
    spotlight.OnMaskButtonInput();
    EXPECT_THAT(steps, testing::IsEmpty());
}

TEST_F(Spotlight, AHintLessonThatCannotPointAtTheButtonLeavesTheLevelAnswering) {
    TutorialLevel* lesson = nullptr;
    engine::Build([&] {
        lesson = &root.Add<TutorialLevel>();
        lesson->showHintTutorialImage = *target.Get<ui::Image>();
        lesson->showHintTutorialObject = AddBox(root, {0, 0}, {1080, 1920}, "overlay");
    });
    // Without its selection the spotlight cannot open. The lesson must then report false, keep its
    // overlay hidden and leave the input unlocked, or the player would be stuck in front of a hint
    // that never came.
    spotlight.maskSelection = nullptr;
    EXPECT_FALSE(lesson->ShowHintTutorialFTUE()) << "a later frame tries again";
    EXPECT_FALSE(lesson->ShouldLockGuessStoryInputForShowHintFTUE());
    EXPECT_FALSE(lesson->showHintTutorialObject->ActiveSelf());
}

}  // namespace
