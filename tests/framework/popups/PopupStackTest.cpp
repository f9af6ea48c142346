/*
 * Drives the popup stack through pushing, popping, presenting and the back key, and checks what
 * each leaves behind. The traces are the visited-screen preferences, the time spent looking, the
 * all-closed event and the warnings. Cached popups go back to the stack's cache when closed, while
 * disposable ones are destroyed. Destruction shows only after frames have run, so the tests run
 * some before they check it.
 */
#include "engine/storage/Preferences.h"
#include "engine/storage/TemplateLibrary.h"
#include "framework/FrameworkTest.h"
#include "framework/popups/AlertPopup.h"
#include "framework/popups/PopupNavigationController.h"
#include "scenes/framework/FrameworkPopups.h"

namespace {

using engine::Prefs;
using namespace Velomark::CentrilizedManager;

/// A popup that opens and closes at once, without an animator.
class Sheet : public NavigationItem {};

class PopupStack : public FrameworkTest {
protected:
    // `stack` and `allClosed` have initialisers of their own, so both are ready when this body
    // runs. The templates are registered first because popups are later asked for by name, the
    // exit question included.
    PopupStack() {
        engine::Templates().Register("Popups/Sheet", {"Sheet", [](engine::Object& root) { root.Add<Sheet>(); }});
        scenes::RegisterFrameworkPopups(engine::Templates());
        stack.Init();
        // The event belongs to the controller class and not to `stack`, and the handler is added
        // with `app` as its owner.
        PopupNavigationController::OnAllPopupsClosed.Add(&app, [this] { ++allClosed; });
    }

    /// A cached popup, which the stack keeps after it closes, named `name`.
    Sheet& Cached(std::string name) {
        // This sheet is built by hand instead of by GetPopup, so its memory type and its link to
        // the stack are set here.
        Sheet& sheet = stack.GetObject().AddChild(std::move(name)).Add<Sheet>();
        sheet.memoryType = MemoryPopupType::Cached;
        sheet.controller = stack;
        return sheet;
    }
    Sheet& Disposable() { return *stack.GetPopup<Sheet>("Sheet"); }
    // The default "none" tells a key that was never written from one that holds a screen's name.
    static std::string Visited(std::string_view key) { return Prefs().GetString(key, "none"); }
    void PressBack() {
        engine::Input().ReportKey(engine::Key::Back);
        RunFrames();
    }

    PopupNavigationController& stack = engine::Object::Create("stack").Add<PopupNavigationController>();
    int allClosed = 0;
};

// The lower popup is closed when covered but keeps its place on the stack. Popping the upper one
// makes it active again, and the all-closed event waits until the last one has gone.
TEST_F(PopupStack, CoversThePopupBeneathAndUncoversItOnThePop) {
    Sheet& below = Cached("below");
    stack.PushNavigationItem(below);
    Sheet& above = Disposable();
    stack.PushNavigationItem(above);
    EXPECT_EQ(Visited("Current_Visited_Screen"), "Sheet");
    // The single warning comes from closing `below` as it is covered, because a Sheet has no
    // animator.
    EXPECT_EQ(warnings, std::vector<std::string>{"ON CLOSE : No animator attached to Navigation Item"});

    stack.PopNavigationItem();
    EXPECT_EQ(Visited("Last_Visited_Screen"), "Sheet");
    EXPECT_EQ(Visited("Current_Visited_Screen"), "Sheet");
    EXPECT_TRUE(stack.IsPopupEnabled("below"));
    EXPECT_TRUE(below.GetObject().ActiveSelf());
    EXPECT_EQ(allClosed, 0);

    stack.PopNavigationItem();
    EXPECT_EQ(Visited("Current_Visited_Screen"), "Main");
    EXPECT_EQ(allClosed, 1);
    // GetPopupReference finds the popup in the cache and leaves it there, so GetPopup can still
    // take it out afterwards.
    EXPECT_EQ(stack.GetPopupReference<Sheet>("below"), &below);
    RunFrames();
    EXPECT_EQ(stack.GetPopup<Sheet>("below"), &below) << "the next GetPopup takes it out of the cache";
}

TEST_F(PopupStack, EachWayOfClosingLeavesItsOwnTraces) {
    struct Case {
        std::string name;
        std::function<void(PopupNavigationController&)> close;
        int itemsLeft;
        std::string lastVisited, current;
        int allClosedEvents;
        bool isTopTimed;
    };
    // Only the first two ways record how long the top was looked at, and only the first of those
    // also records it as last visited. CloseAll returns the current screen to "Main" and raises
    // the event; its quiet form does neither.
    const Case cases[] = {
        {"Pop", [](auto& stack) { stack.PopNavigationItem(); }, 1, "Sheet", "Sheet", 0, true},
        {"PopPresented", [](auto& stack) { stack.PopPresentedNavigationItem(); }, 1, "none", "Sheet", 0, true},
        {"PopWithOutWaiting", [](auto& stack) { stack.PopNavigationItemWithOutWaitingForAnimation(); }, 1, "none",
         "Sheet", 0, false},
        {"CloseAll", [](auto& stack) { stack.CloseAll(); }, 0, "none", "Main", 1, false},
        {"CloseAllQuietly", [](auto& stack) { stack.CloseAllWithoutTriggeringAllClosedEvent(); }, 0, "bottom", "Sheet",
         0, false},
    };
    // Puts the bottom popup in the cache by hand, so that the GetPopup in the first round finds
    // it. No template has that name.
    stack._cachedPopups.emplace_back(Cached("bottom"));
    for (const Case& test : cases) {
        // The rounds share one stack and one set of preferences, so the traces of the round before
        // are cleared first.
        Prefs().DeleteAll();
        allClosed = 0;
        Sheet& bottom = *stack.GetPopup<Sheet>("bottom");
        stack.PushNavigationItem(bottom);
        Sheet& top = Disposable();
        stack.PushNavigationItem(top);
        // The 75 s pass with both popups open, and are the looking time expected for the top where
        // it is timed.
        deviceClock->Advance(engine::TimeSpan::FromSeconds(75));
        // Taken before closing, because `top` is a plain reference that must not be used once the
        // popup is destroyed.
        const engine::Ref<Sheet> topHandle = top;

        test.close(stack);
        RunFrames();
        EXPECT_EQ(stack.NavigationStackCount(), test.itemsLeft) << test.name;
        EXPECT_EQ(Visited("Last_Visited_Screen"), test.lastVisited) << test.name;
        EXPECT_EQ(Visited("Current_Visited_Screen"), test.current) << test.name;
        EXPECT_EQ(allClosed, test.allClosedEvents) << test.name;
        EXPECT_EQ(Prefs().GetInt("Total_Time_Spent_Looking_Sheet"), test.isTopTimed ? 75 : 0) << test.name;
        EXPECT_FALSE(topHandle) << test.name << ": a disposable popup goes";
        // GetPopupReference searches only the cache, so it gives null while `bottom` is still on
        // the stack.
        EXPECT_EQ(stack.GetPopupReference<Sheet>("bottom"), test.itemsLeft ? nullptr : &bottom) << test.name;
        // Closes what this round left open, so that `bottom` is back in the cache. The next round
        // dereferences GetPopup's result, hence the ASSERT after it.
        stack.CloseAll();
        RunFrames();
        ASSERT_EQ(stack.GetPopupReference<Sheet>("bottom"), &bottom);
    }
}

TEST_F(PopupStack, PresentingLeavesTheTopInSightAndRecordsNothing) {
    Sheet& bottom = Cached("bottom");
    stack.PushNavigationItem(bottom);
    // Wiping the preferences after the first push means that "none" further down proves presenting
    // wrote nothing.
    Prefs().DeleteAll();
    stack.PresentNavigationItem(Disposable());
    EXPECT_EQ(stack.NavigationStackCount(), 2);
    EXPECT_EQ(Visited("Current_Visited_Screen"), "none");
    EXPECT_TRUE(warnings.empty()) << "nothing was covered";
}

// On an empty stack the key opens the exit question, and a second press closes it again without
// quitting. Only the accept button quits.
TEST_F(PopupStack, TheBackKeyClosesTheTopOrAsksBeforeLeaving) {
    PressBack();
    ASSERT_TRUE(stack.IsPopupEnabled("AppExitPopup"));
    auto* question = dynamic_cast<ConfirmationPopup*>(stack.GetPopupIfIsOnTop("AppExitPopup"));
    ASSERT_NE(question, nullptr);
    PressBack();
    EXPECT_FALSE(stack.IsAnyPopupOpen());

    PressBack();
    stack.GetPopupIfIsOnTop("AppExitPopup")->animating = true;
    PressBack();
    EXPECT_TRUE(stack.IsPopupEnabled("AppExitPopup")) << "a press during the animation is lost";
    stack.GetPopupIfIsOnTop("AppExitPopup")->animating = false;

    dynamic_cast<ConfirmationPopup*>(stack.GetPopupIfIsOnTop("AppExitPopup"))->OnAcceptButton();
    EXPECT_TRUE(app.IsQuitting());
}

TEST_F(PopupStack, TheBackKeyWaitsWhileAMenuDialogShows) {
    // A bare object with this name is enough to hold the key back, and only while it is active.
    engine::Object& dialog = engine::Object::Create("MenuDialog");
    PressBack();
    EXPECT_FALSE(stack.IsAnyPopupOpen());
    dialog.SetActive(false);
    PressBack();
    EXPECT_TRUE(stack.IsPopupEnabled("AppExitPopup"));
}

TEST_F(PopupStack, ReportsAMissingTemplate) {
    EXPECT_EQ(stack.GetPopup<Sheet>("Nothing"), nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{"There's no popup called Nothing on resources"});
    errors.clear();
}

}  // namespace
