/*
 * Follows the back key, the icon transition and the choice of the book that the menu opens on. The
 * back key closes one open thing at a time and asks to quit only when nothing is left, while a
 * running transition ignores both it and touches. WaitForTransition therefore has to come before
 * input that is meant to work.
 */
#include "engine/storage/Assets.h"
#include "shell/hub/GameManager.h"
#include "shell/navigation/IconTransition.h"
#include "story/flow/LevelController.h"
#include "support/Journey.h"

namespace {

using Navigation = Journey;
using testing::ElementsAre;

TEST_F(Navigation, TheBackKeyClosesWhatIsOpenAndThenAsksToQuit) {
    StartAtMenu();
    Tap("simpleScrollSnap/b1");
    Tap("bookLevels/button");
    WaitFor("gameModeSelector");
    // No finger can open these two over the selector, but their order in the chain matters all the same.
    GameManager::instance->GoToSetting();
    GameManager::instance->townButton->onClick.Invoke();

    // Listed in the order of closing. Each pass first requires all the remaining ones to be open,
    // so a press that closes two at once fails in the next pass.
    std::deque<std::string> open{"requirementPopUp", "settingsPopUp", "gameModeSelector", "bookLevels"};
    for (; !open.empty(); open.pop_front()) {
        for (const std::string& name : open) ASSERT_TRUE(Has(name)) << name;
        Game().Back();
        WaitUntilGone(open.front());
    }
    WaitForTransition();
    EXPECT_TRUE(CanTap("playButton"));
    EXPECT_FALSE(Has("exitPopUp"));

    Game().Back();
    Tap("exitPopUp/cancelButton");
    // Pressed straight after cancel, while the popup may still be closing. The second of waiting
    // lets that closing end before the popup is looked for.
    Game().Back();
    Wait(1);
    EXPECT_TRUE(CanTap("exitPopUp/confirmButton")) << "the closing must not take the reopened popup with it";
    EXPECT_FALSE(Game().HasQuit());
    Tap("exitPopUp/confirmButton");
    EXPECT_TRUE(Game().HasQuit());
}

TEST_F(Navigation, ATransitionShutsOutTouchesAndTheBackKeyAndSurvivesItsActions) {
    StartAtMenu();
    // One failing action serves for both the setup and the completion, so an exception in either
    // place must neither stop the transition nor leave it locked.
    const engine::Action failing{engine::App(), [] { throw std::runtime_error("torn page"); }};
    IconTransition::instance->Setup(failing);
    IconTransition::instance->BeginTransition(failing);
    const double start = engine::Time().time;
    while (Has("transition")) {
        ASSERT_FALSE(CanTap("townButton"));
        ASSERT_FALSE(Has("exitPopUp"));
        // The limit also ends the loop if the transition never goes away. With the check after the
        // loop, the whole must last between 1.49 and 1.6 seconds.
        ASSERT_LT(engine::Time().time - start, 1.6);
        Game().Back();
    }
    EXPECT_GE(engine::Time().time - start, 1.49);
    EXPECT_FALSE(IconTransition::IsLocked());
    EXPECT_THAT(TakeErrors(), ElementsAre("IconTransition Setup action failed: torn page",
                                          "IconTransition BeginTransition onComplete failed: torn page"));
}

TEST_F(Navigation, TheMenuOpensOnTheSelectedBookAndMovesOnWhenItIsFinished) {
    const Json books = engine::assets::LoadJson("catalogue/books")["books"];
    const auto isInFront = [&](size_t book) {
        return std::abs(CenterOf("simpleScrollSnap/" + books[book]["guid"].AsString()).x - 540) < 1;
    };
    // As many levels as the first book has are marked done, so the menu has to open on the second.
    auto save = ReturningPlayer(int(books[size_t(0)]["levels"].Items().size()));
    StartAtMenu(save);
    EXPECT_TRUE(isInFront(1));

    save.selectedBookGUID = "b1";
    // The first book is selected and finished. Coming back from a level moves on to the second
    // book, unless the book lesson is still pending, which keeps the first in front.
    for (const bool isLessonPending : {false, true}) {
        save.tutorialBookReady = true;
        save.tutorialBook = !isLessonPending;
        StartAtMenu(save);
        // A bare scene with a LevelController is enough for GoToMain to have something to leave,
        // without playing a real level.
        engine::Scenes().Register(
            {"Visit", [](engine::Object& root) { root.AddChild("exit").Add<LevelController>(); }});
        IconTransition::instance->SceneTransition("Visit", "Main");
        WaitForTransition();
        EXPECT_FALSE(Has("mainObject"));

        LevelController::instance->GoToMain();
        WaitForTransition();
        EXPECT_THAT(Game().SceneNames(), ElementsAre("GameManager", "Main"));
        EXPECT_TRUE(isInFront(isLessonPending ? 0 : 1));
    }
}

}  // namespace
