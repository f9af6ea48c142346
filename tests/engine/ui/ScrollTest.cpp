/*
 * Checks scrolling by finger, by bar and by code, and a carousel that comes to rest on one of its
 * panels. Both fixtures build their view and run a frame, which lays out the content, before a
 * test touches it. Drag rests before it lifts and Flick does not, so the tests can tell the effect
 * of a finger's distance from that of its speed.
 */
#include "engine/ui/Carousel.h"
#include "engine/ui/ContentFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiTest.h"
#include "playtest/Allocations.h"

namespace ui {
namespace {

using testing::ElementsAre;

/// A strip 1,000 wide along the bottom of the screen, with fifteen buttons of 200 in it.
class Scrolling : public UiTest {
protected:
    Scrolling() {
        engine::Build([this] {
            view = AddScrollView(root, "strip", kHorizontal);
            view->Rectangle().Place(anchor::kBottomLeft, {0, 0}, {1000, 200});
            view->horizontalScrollbar = bar = AddBox(root, {0, 300}, {900, 50}).Add<Scrollbar>();
            bar->handleRect = AddRect(bar->GetObject(), "handle").Stretch();
            Content().Add<HorizontalLayout>();
            // Fifteen buttons make the content 3,000 wide; less the 1,000 in view, 2,000 is the
            // farthest it scrolls.
            Content().Add<ContentFitter>().FitWidth();
            for (int i = 0; i < 15; ++i) AddButton(Content(), {0, 0});
        });
        RunFrames();
    }

    engine::Object& Content() const { return view->content->GetObject(); }
    // The content moves left as the view scrolls right, hence the sign. A value below 0 means it
    // is pulled past its start.
    float Scrolled() const { return -view->content->AnchoredPosition().x; }

    engine::Ref<ScrollView> view;
    engine::Ref<Scrollbar> bar;
};

TEST_F(Scrolling, ARestedDragStaysAndAFlickCoastsUntilTouched) {
    Drag({900, 100}, {400, 100});
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 450, 1);  // the first step only passed the threshold
    EXPECT_EQ(clicks, 0);

    Flick({900, 100}, {600, 100});
    const float released = Scrolled();
    RunSeconds(0.2f);
    // A touch stops the coasting on the spot, and the position must then hold for as long as the
    // finger stays.
    Down({500, 100});
    const float caught = Scrolled();
    EXPECT_GT(caught, released + 150);
    RunSeconds(0.5f);
    EXPECT_EQ(Scrolled(), caught);

    Up();
    EXPECT_EQ(clicks, 0) << "catching the strip is no tap on what passes by";
    Tap({500, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, TheEndsGiveAndSpringBackUnlessClamped) {
    Pull({100, 100}, {700, 100});
    // The first step of 60 goes to the threshold and 540 remain, yet the content gives less than
    // 300: past an end it follows only in part.
    EXPECT_LT(Scrolled(), -100);
    EXPECT_GT(Scrolled(), -300);
    Up();
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), 0);

    Flick({900, 100}, {100, 100}, 4);
    RunSeconds(3);
    EXPECT_EQ(Scrolled(), 2000);

    view->movement = ScrollView::Movement::Clamped;
    Pull({900, 100}, {100, 100});
    EXPECT_EQ(Scrolled(), 2000);
}

TEST_F(Scrolling, TheBarAndTheContentMoveEachOther) {
    bar->SetValue(0.25f);
    EXPECT_EQ(Scrolled(), 500);
    view->SetNormalizedPosition(kHorizontal, 1);
    // A third of the content is in view, so the handle takes 300 of the bar's 900. That leaves it
    // 600 of travel, and the drag of 300 below is half the way.
    EXPECT_THAT(bar->handleRect->ScreenRect(), Spans(600, 300, 900, 350));
    Drag({650, 320}, {350, 320});
    EXPECT_NEAR(Scrolled(), 1000, 0.1f);
}

TEST_F(Scrolling, ContentThatShrinksComesBackIntoView) {
    view->SetNormalizedPosition(kHorizontal, 1);
    // Two buttons of 200 remain, less than the view is wide, so the only place to rest is the
    // start.
    for (size_t i = 2; i < 15; ++i) Content().Children()[i]->SetActive(false);
    RunSeconds(1.5f);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(Scrolling, DisablingTheViewEndsItsDragForGood) {
    Pull({900, 100}, {600, 100});
    const float held = Scrolled();
    view->SetEnabled(false);
    // The finger is down through both moves, but its drag ended with the disabling and does not
    // resume.
    Move({400, 100});
    view->SetEnabled(true);
    Move({200, 100});
    Up();
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), held);
}

TEST_F(Scrolling, ADragAcrossItsAxisGoesToTheViewAroundIt) {
    ScrollView& page = AddScrollView(root, "page", kVertical);
    page.Rectangle().Stretch();
    page.content->SetSize(kVertical, 3000);
    view->GetObject().SetParent(&page.content->GetObject());
    EXPECT_EQ(page.NormalizedPosition(kVertical), 1);

    Drag({500, 100}, {450, 700});
    EXPECT_EQ(Scrolled(), 0);
    // The range is 3000 - 1920 = 1080, with 1 at the top. After the threshold takes the first 60,
    // the drag moves 540 of it, which is half.
    EXPECT_NEAR(page.NormalizedPosition(kVertical), 0.5f, 0.01f);
}

TEST_F(Scrolling, AFrameAtRestLaysOutAndAllocatesNothing) {
    Carousel& carousel = AddCarousel(AddSafeArea(root).GetObject(), "books");
    AddButton(carousel.content->GetObject(), {0, 0});
    // An odd size makes the canvas scale uneven, where rounding could keep a layout from settling.
    app.SetScreen({.width = 721, .height = 1603});
    Flick({600, 60}, {450, 60});
    RunSeconds(5);

    const auto rebuilds = LayoutRebuildCount();
    const auto allocations = playtest::AllocationCount();
    RunFrames(10);
    EXPECT_EQ(playtest::AllocationCount(), allocations);
    EXPECT_EQ(LayoutRebuildCount(), rebuilds);

    Content().Children()[0]->SetActive(false);
    Content().Children()[1]->SetActive(false);
    RunFrames(10);
    // Two changes before the same frame are served by one rebuild.
    EXPECT_EQ(LayoutRebuildCount(), rebuilds + 1);
}

/// Four panels, 800 apart.
class Snapping : public UiTest {
protected:
    Snapping() {
        carousel.Rectangle().Stretch();
        carousel.panelPitch = 800;
        for (int i = 0; i < 4; ++i) AddRect(carousel.content->GetObject(), "panel");
        carousel.onPanelSelected.Add(app, [this](int panel) { events.push_back("selected " + std::to_string(panel)); });
        carousel.onPanelCentered.Add(app, [this](int panel) { events.push_back("centered " + std::to_string(panel)); });
        RunFrames();
    }

    void ExpectToSettleOn(int panel) {
        RunSeconds(0.35f);
        const std::string number = std::to_string(panel);
        // Taking the events out empties the list for the next case. Exactly one of each also means
        // that no other panel was reported on the way.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("selected " + number, "centered " + number));
        EXPECT_THAT(carousel.Panel(panel).WorldCenter(), IsNear(540, 960));
    }

    Carousel& carousel = AddCarousel(root, "books");
    std::vector<std::string> events;
};

TEST_F(Snapping, EverySwipeEndsOnOnePanel) {
    struct Case {
        const char* what;
        float distance;
        bool flick;
        int panel;
    };
    // Each swipe starts on the panel where the one before ended, so the order matters. At rest,
    // 300 of the 800 between panels is enough to move on and 120 is not. A flick of 120 does move
    // on, and one of 500 still goes just one panel further.
    for (const Case& swipe : {Case{"past the first", 400, true, 0},
                              {"a nudge", -120, false, 0},
                              {"a short flick", -120, true, 1},
                              {"a slow pull", -300, false, 2},
                              {"a long flick", -500, true, 3},
                              {"past the last", -500, true, 3},
                              {"back", 300, false, 2}}) {
        SCOPED_TRACE(swipe.what);
        const Vec2 from{540, 960}, to{540 + swipe.distance, 960};
        swipe.flick ? Flick(from, to) : Drag(from, to);
        ExpectToSettleOn(swipe.panel);
    }
}

TEST_F(Snapping, AMoveAskedForWhileHiddenEndsWhenShown) {
    carousel.GetObject().SetActive(false);
    carousel.GoToPanel(2);
    // There is no panel 9, so the earlier target stands.
    carousel.GoToPanel(9);
    EXPECT_EQ(carousel.CenteredPanel(), 2);
    RunSeconds(1);
    carousel.GetObject().SetActive(true);
    ExpectToSettleOn(2);
}

TEST_F(Snapping, ACancelledSwipeGoesBack) {
    Pull({900, 960}, {200, 960});
    // Lifting after 700 of the 800 would move on to the next panel; losing the focus drops the
    // swipe instead.
    app.SetFocused(false);
    ExpectToSettleOn(0);
}

TEST_F(Snapping, AMoveAskedForDuringASwipeWins) {
    Pull({900, 960}, {500, 960});
    // From here the finger, though still down, no longer steers the carousel.
    carousel.GoToPanel(3);
    Move({400, 960});
    Up();
    ExpectToSettleOn(3);
}

}  // namespace
}  // namespace ui
