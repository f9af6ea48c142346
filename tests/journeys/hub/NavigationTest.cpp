#include "shell/hub/GameManager.h"
#include "shell/navigation/IconTransition.h"
#include "support/Journey.h"

namespace {

using Navigation = Journey;
using testing::ElementsAre;

TEST_F(Navigation, TheBackKeyClosesWhatIsOpenAndThenAsksToQuit) {
    StartAtMenu();
    Tap("townButton");
    Game().Back();
    WaitUntilGone("requirementPopUp");
    EXPECT_FALSE(Has("exitPopUp"));

    Game().Back();
    Tap("exitPopUp/cancelButton");
    Game().Back();
    Wait(1);
    EXPECT_TRUE(CanTap("exitPopUp/confirmButton")) << "the closing must not take the reopened popup with it";
    EXPECT_FALSE(Game().HasQuit());
    Tap("exitPopUp/confirmButton");
    EXPECT_TRUE(Game().HasQuit());
}

TEST_F(Navigation, ATransitionShutsOutTouchesAndTheBackKeyAndSurvivesItsActions) {
    StartAtMenu();
    const engine::Action failing{engine::App(), [] { throw std::runtime_error("torn page"); }};
    IconTransition::instance->Setup(failing);
    IconTransition::instance->BeginTransition(failing);
    const double start = engine::Time().time;
    while (Has("transition")) {
        ASSERT_FALSE(CanTap("townButton"));
        ASSERT_FALSE(Has("exitPopUp"));
        ASSERT_LT(engine::Time().time - start, 1.6);
        Game().Back();
    }
    EXPECT_GE(engine::Time().time - start, 1.49);
    EXPECT_FALSE(IconTransition::IsLocked());
    EXPECT_THAT(TakeErrors(), ElementsAre("IconTransition Setup action failed: torn page",
                                          "IconTransition BeginTransition onComplete failed: torn page"));
}

}  // namespace
