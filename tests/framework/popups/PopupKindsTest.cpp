/*
 * Exercises two kinds of popup by calling their methods directly and moving time on: a modal that
 * ignores hurried repeat presses, and a notification that ends by a button or by a timer.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/FrameworkTest.h"
#include "framework/popups/ModalPopup.h"
#include "framework/popups/NotificationPopup.h"

namespace {

using namespace Velomark::CentrilizedManager;

// Counts the finish calls, so that a second, unwanted one would show too.
struct Finished : IPopupHandler {
    int count = 0;
    void OnPopupFinish() override { ++count; }
};

using PopupKinds = FrameworkTest;

TEST_F(PopupKinds, AModalTakesTwoQuickPressesOfItsCloseButtonAsOne) {
    engine::Object& object = engine::Object::Create("modal");
    auto& modal = object.Add<ModalWithClosePopup>();
    int closes = 0;
    modal.SetonClose({&app, [&] { ++closes; }});
    RunFrames();
    // The presses fall at 0, 0.2, 0.4 and 0.6 s. Those at 0.2 and 0.6 are dropped, each 0.2 s
    // after an accepted one. The wait runs from the last accepted press; counted from the last
    // press of any kind, the one at 0.4 would be lost as well.
    for (const double secondsLater : {0.0, 0.2, 0.2, 0.2}) {
        RunSeconds(secondsLater);
        modal.OnCloseButton();
    }
    EXPECT_EQ(closes, 2) << "the first, and the one 0.4 s after it";
}

TEST_F(PopupKinds, ANotificationHoldsItsButtonBackOrFinishesByItself) {
    engine::Object& object = engine::Object::Create("notice");
    auto& notice = object.Add<NotificationPopup>();
    notice._acceptButton = object.AddChild("accept").Add<ui::Button>();
    notice.iconRenderer = object.AddChild("icon").Add<ui::Image>();
    Finished handler;
    RunFrames();

    notice.Configure({.waitTime = 2, .command = handler, .openMode = StoryAlertOpenMode::waitToCloseByUserInput});
    EXPECT_FALSE(notice._acceptButton->GetObject().ActiveSelf());
    EXPECT_FALSE(notice.iconRenderer->GetObject().ActiveSelf()) << "no icon was given";
    // In this mode the wait only brings the button out; the handler is not called until the user
    // acts.
    RunSeconds(2.1);
    EXPECT_TRUE(notice._acceptButton->GetObject().ActiveSelf());
    EXPECT_EQ(handler.count, 0);

    // The same popup is configured again while its button shows, so Configure has to hide the
    // button as well as restart the wait.
    notice.Configure({.waitTime = 1, .command = handler, .openMode = StoryAlertOpenMode::waitToAutoClose});
    RunSeconds(1.1);
    EXPECT_EQ(handler.count, 1);
    EXPECT_FALSE(notice._acceptButton->GetObject().ActiveSelf());
}

}  // namespace
