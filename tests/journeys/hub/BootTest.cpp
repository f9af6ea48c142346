/*
 * Starts the game from different saves and checks where it lands, what a long absence rebuilds,
 * and which allowances and locks depend on time or progress. Game().Away lets time pass for a
 * running game, while Restart goes through a new boot; the tests rely on that difference.
 * WaitForBoot must come before checks on the rebuilt menu.
 */
#include "shell/content/Catalogues.h"
#include "shell/hub/GameManager.h"
#include "support/Journey.h"

namespace {

using Boot = Journey;
using testing::ElementsAre;

TEST_F(Boot, TheFirstStartOpensTheFirstLevelInPlaceOfTheMenu) {
    AnswerConsent();
    Start();
    WaitForBoot();
    // The expected scene is read from the catalogue, so the test still holds when another level is
    // put first.
    const LevelData::BookData::Level& first = Catalogues::Get().levelData.books.at(0).levels.at(0);
    EXPECT_THAT(Game().SceneNames(), ElementsAre("GameManager", first.sceneReference));
    EXPECT_FALSE(Has("mainObject"));
    EXPECT_FALSE(Logged("DailyOASpan"));
    EXPECT_EQ(Saved().dailyOA, 0);
}

TEST_F(Boot, AQuarterOfAnHourAwayRestartsTheGamePartFromTheSave) {
    auto save = ReturningPlayer();
    save.energy = 0;
    StartAtMenu(save);
    // A book is in front when its centre is less than one unit from x = 540, which allows for
    // rounding at the end of a scroll.
    const auto isInFront = [&](std::string_view book) { return std::abs(CenterOf(book).x - 540) < 1; };
    for (const double seconds : {15 * 60.0, 6 * 3600.0}) {
        // Kept from before the absence, so that the check below can tell whether this very hub was
        // destroyed.
        const engine::Ref<GameManager> oldHub = GameManager::instance;
        // The book in front is kept only with the next save, so a restart forgets it.
        const engine::Vec2 middle = CenterOf("simpleScrollSnap");
        Game().Drag(middle + engine::Vec2{200, 0}, middle - engine::Vec2{200, 0}, 0.2);
        WaitUntil([&] { return isInFront(Catalogues::Get().levelData.books.at(1).guid); }, "the next book");
        // Leaves the requirement popup open, and its absence afterwards shows that the menu was
        // built anew.
        Tap("townButton");
        Game().Away(seconds);
        WaitForBoot();

        EXPECT_FALSE(oldHub);
        EXPECT_THAT(Game().SceneNames(), ElementsAre("GameManager", "Main"));
        EXPECT_EQ(FindAll("QuobStudio").size(), 1u);
        EXPECT_FALSE(Has("requirementPopUp"));
        EXPECT_TRUE(isInFront("b1"));
    }
    // Energy began at 0. The two absences add up to 6.25 hours, which holds two full periods of
    // three hours, so 2 have come back.
    EXPECT_EQ(TextOf("energyButton"), "2 / 5");
}

TEST_F(Boot, AdAllowancesComeBackAtTheFirstBootAfterADay) {
    auto save = ReturningPlayer();
    // At 23.9 hours the day is nearly over. The ten minutes away complete it, but they are too
    // short to restart the game, so the allowances change only at the boot that follows.
    save.dailyOA = options.now.AddHours(-23.9).ToOADate();
    save.adsDenied = 2;
    save.premiumData.energyAds = save.premiumData.goldAds = 0;
    StartAtMenu(save);
    const auto allowances = [&] {
        const SaveManager::Data stored = Saved();
        return std::tuple(stored.premiumData.energyAds, stored.premiumData.goldAds, stored.adsDenied);
    };
    Game().Away(10 * 60);
    EXPECT_EQ(allowances(), std::tuple(0, 0, 2));

    Restart();
    WaitForBoot();
    EXPECT_EQ(allowances(), std::tuple(3, 3, 0));
    EXPECT_NEAR(Saved().dailyOA, options.now.ToOADate(), 0.001);
}

TEST_F(Boot, TheTownNamesItsKeyUntilFourLevelsAreDoneAndAdsBeginAfterTwo) {
    for (const int levelsDone : {1, 2, 3}) {
        StartAtMenu(levelsDone);
        Tap("townButton");
        EXPECT_EQ(TextOf("requirementPopUp/descriptionTMP"), "Complete “Bathroom” in Childhood Friends to unlock");
        // With one level done ads are not ready; with two or three they are.
        EXPECT_EQ(Saved().adsReady, levelsDone >= 2);
        Tap("requirementPopUp/closeButton");
        WaitUntilGone("requirementPopUp");
    }
    StartAtMenu(4);
    Tap("townButton");
    EXPECT_TRUE(Logged("eventName:Town_Enter"));
}

TEST_F(Boot, TheHubsTextsFitInEveryLanguage) {
    for (int language = 0; language < StringT::kLanguageCount; ++language) {
        auto save = ReturningPlayer();
        save.settingData.language = StringT::Language(language);
        StartAtMenu(save);
        Game().Back();
        // The handler is called directly because the popup opened by the back key may cover the
        // button. Both popups then have their texts checked together.
        GameManager::instance->townButton->onClick.Invoke();
        Wait(0.5);
        EXPECT_THAT(BrokenTexts(), testing::IsEmpty());
    }
}

}  // namespace
