/*
 * Builds a warning popup by hand on a test panel, then checks that an empty button text hides that
 * button and that one tapped answer runs the callback and closes the popup.
 */
#include "../engine/ui/UiTest.h"
#include "engine/ui/Text.h"
#include "qa/popup/WarningLogic.h"

namespace {

using VeloFramework::Cheats::WarningLogic;

class WarningLogicTest : public UiTest {
protected:
    WarningLogicTest() {
        warning.message = AddBox(panel, {0, 1000}, {1000, 100}, "message").Add<ui::Text>();
        warning.yes = AddButton(panel, {0, 0});
        warning.no = AddButton(panel, {500, 0});
        for (const auto& button : {warning.yes, warning.no}) button->GetObject().AddChild("label").Add<ui::Text>();
        // The panel starts inactive, so the tap below has something to hit only after the popup
        // has been shown.
        panel.SetActive(false);
    }

    engine::Object& panel = AddBox(root, {0, 0}, {1080, 1920}, "warning");
    WarningLogic& warning = panel.Add<WarningLogic>();
};

TEST_F(WarningLogicTest, HidesAnEmptyOptionAndClosesOnEitherAnswer) {
    int answered = 0;
    warning.SetTexts("Delete it?", "Yes", "");
    warning.SetCallBacks({app, [&] { ++answered; }});
    warning.ShowWarning();
    RunFrames();
    EXPECT_FALSE(warning.no->GetObject().ActiveSelf());
    Tap({100, 100});
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(panel.ActiveSelf());
    // A listener left on the button would run this callback again at a later showing.
    EXPECT_FALSE(warning.yes->onClick.HasListeners());
}

}  // namespace
