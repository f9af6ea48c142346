/*
 * Drives touches through the event system and checks who hears of them: which objects a raycast
 * finds, when a button counts a click, and how a gesture ends when something interrupts it. The
 * fixture's fingers report to the engine's input and a frame then delivers the events, after which
 * `clicks` or a Witness's list is read. Buttons made by the fixture share one counter, so a click
 * on the wrong one shows up as well.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/UiTest.h"

namespace ui {
namespace {

using testing::ElementsAre;

/// Writes down the events it gets, and a run of drags as one.
struct Witness : engine::Component, PressHandler, ClickHandler, DragHandler {
    std::vector<std::string> seen;

    void OnPointerDown(const PointerEvent&) override { seen.emplace_back("down"); }
    void OnPointerUp(const PointerEvent& event) override { seen.emplace_back(event.cancelled ? "cancel" : "up"); }
    void OnPointerClick(const PointerEvent&) override { seen.emplace_back("click"); }
    void OnBeginDrag(const PointerEvent&) override { seen.emplace_back("begin"); }
    void OnEndDrag(const PointerEvent&) override { seen.emplace_back("end"); }
    void OnDrag(const PointerEvent&) override {
        if (seen.empty() || seen.back() != "drag") seen.emplace_back("drag");
    }
};

class Touches : public UiTest {
protected:
    std::vector<std::string> NamesAt(Vec2 point) {
        Raycast(point, hits_);
        std::vector<std::string> names;
        for (const engine::Object* hit : hits_) names.push_back(hit->name);
        return names;
    }

private:
    RaycastHits hits_;
};

TEST_F(Touches, RaycastsListHitsTopmostFirstAcrossCanvases) {
    Canvas& popups = AddOverlayCanvas(stage, "popups", 10);
    AddBox(popups.GetObject(), {0, 0}, {100, 100}, "popup");
    AddBox(root, {0, 0}, {100, 100}, "lifted").Add<Canvas>().sortingOrder = 5;
    AddBox(AddBox(root, {0, 0}, {100, 100}, "parent"), {0, 0}, {100, 100}, "child");
    AddBox(root, {0, 0}, {100, 100}, "later");
    // Sorting order decides first, 10 before 5 before the root's own. Within a canvas, what is
    // drawn later comes first, so a child precedes its parent.
    EXPECT_THAT(NamesAt({50, 50}), ElementsAre("popup", "lifted", "later", "child", "parent"));

    root.Get<GraphicRaycaster>()->SetEnabled(false);
    // The nested canvas falls silent too, as it is reached through the root's raycaster.
    EXPECT_THAT(NamesAt({50, 50}), ElementsAre("popup"));
}

TEST_F(Touches, AButtonIsTappableExactlyWhenATapClicksIt) {
    using Object = engine::Object;
    struct Case {
        const char* what;
        std::function<void(Object& panel, Button& button)> change;
        bool clicks;
    };
    const Case cases[] = {
        {"plain", [](Object&, Button&) {}, true},
        {"under its own icon",
         [](Object&, Button& b) {
             AddBox(b.GetObject(), {50, 50}, {100, 100});
         },
         true},
        {"transparent", [](Object& p, Button&) { p.Add<CanvasGroup>().alpha = 0; }, true},
        {"locked", [](Object&, Button& b) { b.interactable = false; }, false},
        {"in a locked group", [](Object& p, Button&) { p.Add<CanvasGroup>().interactable = false; }, false},
        {"in a ghost group", [](Object& p, Button&) { p.Add<CanvasGroup>().blocksRaycasts = false; }, false},
        {"covered",
         [](Object& p, Button&) {
             AddBox(p, {0, 0}, {500, 500});
         },
         false},
        {"clipped away", [](Object& p, Button&) { p.Add<RectClip>(); }, false},
        {"scaled to nothing", [](Object&, Button& b) { b.GetObject().SetLocalScale(0); }, false},
        {"filtered", [](Object&, Button& b) { b.Get<Image>()->raycastFilter = [](Vec2 at) { return at.x < 50; }; },
         false},
    };
    for (const Case& test : cases) {
        // The panel is 50 wide and the tap lands at 100, on the button but off the panel. That is
        // why a clip on the panel cuts the button away at that point.
        Object& panel = AddBox(root, {0, 0}, {50, 50});
        Button& button = AddButton(panel, {0, 0});
        test.change(panel, button);
        clicks = 0;
        Tap({100, 100});
        EXPECT_EQ(clicks, test.clicks ? 1 : 0) << test.what;
        EXPECT_EQ(button.IsTappable(), test.clicks) << test.what;
        // Hidden, because a tap that falls through the next case's button would otherwise click
        // this one and be counted.
        panel.SetActive(false);
    }
}

TEST_F(Touches, AClickEndsOnTheButtonOrItsPadding) {
    Button& button = AddButton(root, {100, 100});
    button.Get<Image>()->hitPadding = Insets::All(30);
    // The padding moves the edge from 300 to 330, so 340 is outside, while the 320 used below is
    // inside.
    Drag({200, 200}, {340, 200});
    EXPECT_EQ(clicks, 0);

    // Leaving only suspends the press: coming back with the same finger restores it, and the
    // release then clicks.
    Pull({200, 200}, {500, 200});
    EXPECT_FALSE(button.IsPressed());
    Move({320, 200});
    EXPECT_TRUE(button.IsPressed());
    Up();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touches, ADragPastTheThresholdGoesUpTheTreeAndSpoilsTheClick) {
    auto& list = AddBox(root, {0, 0}, {800, 800}).Add<Witness>();
    Button& button = AddButton(list.GetObject(), {0, 0});
    Drag({100, 100}, {120, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(list.seen, testing::IsEmpty());

    app.SetScreen({.dpi = 160});
    // The same 20 pixels now pass the threshold, which depends on the screen's density. The list
    // above the button takes the drag, and the button loses its press.
    Pull({100, 100}, {120, 100});
    EXPECT_FALSE(button.IsPressed());
    Up();
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(list.seen, ElementsAre("begin", "drag", "end"));
}

TEST_F(Touches, AHandlerCanPassAnEventOnToTheNextOneAbove) {
    auto& bar = AddBox(root, {0, 0}, {800, 800}).Add<Witness>();
    auto& slot = AddBox(AddBox(bar.GetObject(), {0, 0}, {400, 400}), {0, 0}, {200, 200}).Add<Witness>();
    // The search starts above the slot and skips the box between, which handles no drags.
    PassUp(slot.GetObject(), &DragHandler::OnBeginDrag, {});
    EXPECT_THAT(bar.seen, ElementsAre("begin"));
    EXPECT_THAT(slot.seen, testing::IsEmpty());
}

TEST_F(Touches, AGestureIsClosedWhenFocusGoesOrItsObjectIsHidden) {
    auto& slot = AddBox(root, {0, 0}, {800, 800}).Add<Witness>();
    Down({100, 100});
    app.SetFocused(false);
    app.SetFocused(true);
    Up();
    // Losing focus closes the press with a cancelled up, and the finger's later lift adds nothing,
    // not even a click.
    EXPECT_THAT(slot.seen, ElementsAre("down", "cancel"));

    slot.seen.clear();
    Pull({100, 100}, {100, 400});
    slot.GetObject().SetActive(false);
    Up();
    // Press and drag belong to the same object here, so both are closed, the press first, and no
    // click follows.
    EXPECT_THAT(slot.seen, ElementsAre("down", "begin", "drag", "up", "end"));
}

TEST_F(Touches, AButtonDestroyedUnderTheFingerLeavesNoClickForTheOneBehind) {
    AddButton(root, {0, 0});
    Button& front = AddButton(root, {0, 0});
    Down({100, 100});
    front.GetObject().Destroy();
    RunFrames();
    Move({110, 110});
    // The finger is now over the button behind, but the press began on the one that is gone.
    Up();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Pointers().Selected(), nullptr);
}

TEST_F(Touches, RealAndInjectedPointersPressIndependently) {
    Button& left = AddButton(root, {0, 0});
    Button& right = AddButton(root, {400, 0});
    Down({100, 100}, 0);
    Down({500, 100}, 1);
    Up(0);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(right.IsPressed());

    // No frame runs around these calls, so injected events take effect at once. Finger 1 still
    // holds the right button meanwhile.
    Pointers().Press(PointerRouter::kFirstVirtualPointer, {100, 100});
    Pointers().Release(PointerRouter::kFirstVirtualPointer, {100, 100});
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(left.IsSelected());

    Up(1);
    EXPECT_EQ(clicks, 3);
    // A press on empty space clears the selection.
    Tap({900, 900});
    EXPECT_FALSE(left.IsSelected());
}

}  // namespace
}  // namespace ui
