/*
 * Starts the game from prepared saves, each with one lesson pending, and checks that lesson's tips
 * on their targets. The whole round is repeated for each language, and the suite is run once for
 * each screen size. Only the town lesson is played to its end; the others stop at their last tip.
 */
#include "engine/storage/Assets.h"
#include "journeys/lessons/LessonJourney.h"

namespace {

/// Every tip of the lessons in every language, on the screens of a phone, a tall phone and a tablet.
class TipScreens : public LessonJourney, public testing::WithParamInterface<engine::ScreenInfo> {
protected:
    // The game is not started here. The screen only has to be set before the test's first
    // StartAtMenu.
    void SetUp() override { options.screen = GetParam(); }

    // The save holds the language in two places, and both are set so that they agree.
    static SaveManager::Data InLanguage(SaveManager::Data save, int language) {
        save.language = save.settingData.language = StringT::Language(language);
        return save;
    }
    /// A new player who has just placed the first level's silhouettes, so that the hint lesson is due.
    SaveManager::Data AtTheHintLesson() const {
        SaveManager::Data save = ReturningPlayer(0);
        save.tutorialStoryGameMode = save.tutorialLevel = save.tutorialLevelHand = false;
        save.tutorialLevelShowHintFTUE = save.tutorialEnergy = false;
        const engine::Json level = engine::assets::LoadJson("levels/" + AllLevels().front().room.id);
        // The record describes a level already paid for and standing at stage 1. The loop below
        // fills in each piece of stage 0 by its layer, so the save agrees with the stage it
        // claims.
        SaveManager::LevelData record{.guid = level.Get<std::string>("guid"), .energyPaid = true, .currentStage = 1};
        for (const engine::Json& piece : level.Items("pieces"))
            if (piece.Get<int>("stage") == 0) record.placedID.push_back(piece.Get<int>("layer"));
        save.bookData.front().levelData.push_back(record);
        return save;
    }
};

TEST_P(TipScreens, EveryTipSitsOnItsTargetAndIsWhole) {
    for (int language = 0; language < StringT::kLanguageCount; ++language) {
        // Puts the language's name into each failure message below, which would otherwise not tell
        // the rounds apart.
        SCOPED_TRACE(StringT::NameOf(StringT::Language(language)));
        StartAtMenu(InLanguage(AtTheHintLesson(), language));
        WaitForTip("hintTip");
        ExpectTipOn("hintTip", "showAdHintButton");

        auto save = ReturningPlayer(1);
        save.tutorialEnergy = false;
        // A new start with a new save, so this lesson does not depend on how the one before was
        // left.
        StartAtMenu(InLanguage(save, language));
        WaitForTip("energyTip");
        ExpectTipOn("energyTip", "energyUI");
        FollowTip("energyTip");
        WaitForTip("playTip");
        ExpectTipOn("playTip", "playUI");

        // With every level done, only the book lesson is set back to pending.
        save = ReturningPlayer(AllLevels().size());
        save.tutorialBook = false;
        StartAtMenu(InLanguage(save, language));
        WaitForTip("bookTip");
        ExpectTipOn("bookTip", "simpleScrollSnap/" + AllLevels().front().bookGuid);
        FollowTip("bookTip");
        WaitForTip("pageTip");
        ExpectTipOn("pageTip", "bookLevels/page/button");

        StartAtMenu(InLanguage(BeforeTheTown(ReturningPlayer(4)), language));
        ExpectTownTipsInPlace();
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// Each case is named by its size, such as 1080x2400. Test names must be unique, so a second screen
// of the same size would need more in its name.
INSTANTIATE_TEST_SUITE_P(Screens, TipScreens,
                         testing::Values(engine::ScreenInfo{.width = 1080, .height = 1920},
                                         engine::ScreenInfo{.width = 1080, .height = 2400},
                                         engine::ScreenInfo{.width = 1536, .height = 2048, .dpi = 264}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
