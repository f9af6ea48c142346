/*
 * Plays the book menu from prepared saves: swiping the shelf, opening a book's pages, choosing a
 * mode and changing the settings. Most checks read the screen, while sounds, log lines and the
 * save data show what a press set off behind it. A few tests reach into BookManager or the save
 * directly, to create states that touch alone would not bring about.
 */
#include "engine/text/GlyphPages.h"
#include "shell/content/Catalogues.h"
#include "shell/menu/BookManager.h"
#include "story/flow/StoryModeManager.h"
#include "support/Journey.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class BookMenu : public Journey {
protected:
    // A book beyond the last throws, so a wrong index fails the test at this point.
    static const LevelData::BookData& Book(size_t index) { return Catalogues::Get().levelData.books.at(index); }

    /// 1 brings the next book to the middle, -1 the one before.
    void Swipe(float direction) {
        // The finger moves against the direction: for 1 it goes from 200 right of the middle to
        // 200 left of it, 400 in all, and pulls the next book in.
        const engine::Vec2 middle = CenterOf("simpleScrollSnap"), reach{200 * direction, 0};
        Game().Drag(middle + reach, middle - reach, 0.2);
        Wait(0.5);
    }
    void OpenPages(std::string_view book = "b1") {
        Tap(book);
        WaitForTransition();
    }
};

TEST_F(BookMenu, AReturningPlayerBrowsesIsToldWhatIsLockedAndKeepsTheirSettings) {
    StartAtMenu(1);
    // One level is cleared, so the button offers the second.
    EXPECT_EQ(TextOf("levelTMP"), "Level 2");
    EXPECT_EQ(TextOf("fillTMP"), "Cost 1 Energy");

    Swipe(1);
    // The chosen book comes to rest with its centre at x 540, give or take one.
    EXPECT_NEAR(CenterOf(Book(1).guid).x, 540, 1);
    Tap(Book(1).guid);
    EXPECT_THAT(TextOf("descriptionTMP"), HasSubstr("Childhood Friends"));
    Tap("requirementPopUp/closeButton");
    Tap("townButton");
    // The town's message names the book's fourth level, index 3, as the one still to be cleared.
    EXPECT_THAT(TextOf("descriptionTMP"), HasSubstr(Book(0).levels[3].name.EN));
    Tap("requirementPopUp/closeButton");
    WaitUntilGone("requirementPopUp");
    Swipe(-1);

    Tap("settingButton");
    Tap("toggleSoundButton");
    Tap("languageDropdown");
    Tap("option2");
    EXPECT_EQ(TextOf("settingsPopUp/title"), "Réglages");
    EXPECT_EQ(TextOf("levelTMP"), "Niveau 2");

    // The language and the sound switch must now come from the save, not from memory.
    Restart();
    WaitForBoot();
    EXPECT_EQ(TextOf("playTMP"), "Jouer");
    EXPECT_EQ(TextOf("b1/bookTitleTMP"), Book(0).name.FR);
    // Drops the sounds of the start, so the check at the end hears only what opening the settings
    // plays.
    ForgetCalls();
    Tap("settingButton");
    EXPECT_EQ(TextOf("languageDropdown"), "Français");
    EXPECT_FALSE(Has("soundToggle"));
    EXPECT_TRUE(Has("musicToggle"));
    EXPECT_THAT(Calls("audio", "play"), IsEmpty());
}

TEST_F(BookMenu, OnlyFurnishedPagesOpenTheSelectorAndTheBackKeyRetracesTheWay) {
    auto save = ReturningPlayer(2);
    // With one piece taken away the second level is no longer fully furnished, though its record
    // is still there.
    save.bookData[0].levelData[1].placedID.pop_back();
    StartAtMenu(save);
    OpenPages();

    const auto pages = FindAll("bookLevels/page/button");
    ASSERT_EQ(pages.size(), Book(0).levels.size());
    EXPECT_EQ(FindAll("storyModeStar").size(), 1u);
    // The pages share one name, so they are pressed by position: the second must stay shut and the
    // first must open.
    Game().Tap(pages[1].rect->Center());
    EXPECT_FALSE(Has("gameModeSelector"));
    Game().Tap(pages[0].rect->Center());
    EXPECT_TRUE(Has("gameModeSelector/replayStar"));

    Game().Back();
    WaitUntilGone("gameModeSelector");
    Game().Back();
    WaitForTransition();
    EXPECT_FALSE(Has("bookLevels"));
    EXPECT_TRUE(CanTap("playButton"));
}

TEST_F(BookMenu, WhileItsLessonIsPendingTheSelectorOpensOnlyOnceForEachPass) {
    auto save = ReturningPlayer(1);
    save.tutorialBook = false;
    StartAtMenu(save);
    SaveManager::data->tutorialBookReady = true;  // as the testers' panel does, once the menu's lessons are checked
    OpenPages();
    // Closes the selector again if it opened, so each call starts from the bare page and the
    // results can be compared.
    const auto openSelector = [&] {
        Tap("page/button");
        Wait(0.5);
        const bool isOpen = Has("gameModeSelector");
        if (isOpen) {
            Tap("hideSelectorButton");
            WaitUntilGone("gameModeSelector");
        }
        return isOpen;
    };
    EXPECT_FALSE(openSelector());
    // The pass is good for one opening: the presses before and after it are refused.
    engine::FindComponent<BookManager>()->AllowNextGameModeSelectorOpenForTutorial();  // as the lesson does
    EXPECT_TRUE(openSelector());
    EXPECT_FALSE(openSelector());
}

TEST_F(BookMenu, ADoubleTapOnAModeLoadsItsLevelOnce) {
    StartAtMenu(1);
    OpenPages();
    Tap("page/button");
    Wait(0.5);

    ForgetCalls();
    Tap("replayStoryButton");
    EXPECT_FALSE(CanTap("replayStoryButton")) << "the overlay must stop touches from its first frame";
    Game().Tap(CenterOf("replayStoryButton"));
    // Calls the manager itself, so its own guard is tested and not just the overlay.
    engine::FindComponent<BookManager>()->SelectGameMode(1);  // as a press that got past the overlay would
    WaitForTransition();

    const auto isCover = [](const auto& call) { return call.args.Get("clip", std::string()) == "zoopin"; };
    // The cover's sound is played once for a load, so a second load would show here as 2, and
    // below as a second manager.
    EXPECT_EQ(std::ranges::count_if(Calls("audio", "play"), isCover), 1);
    EXPECT_EQ(engine::FindComponents<StoryModeManager>().size(), 1u);
    EXPECT_TRUE(Logged("mode:Replay"));
    EXPECT_FALSE(HasScene("Main"));
}

TEST_F(BookMenu, WithoutEnergyPlayOnlyResumesALevelThatWasEntered) {
    auto save = ReturningPlayer(1);
    save.energy = 0;
    StartAtMenu(save);
    Tap("playButton");
    EXPECT_TRUE(Logged("GoToCurrencyShop"));
    EXPECT_FALSE(Logged("Entering Level"));

    // The level now has a record with its energy paid and nothing placed. Energy is still 0, yet
    // play must lead into the level.
    save.bookData[0].levelData.push_back({.guid = Book(0).levels[1].guid, .energyPaid = true});
    StartAtMenu(save);
    // The button shows the progress in place of the cost once the level has been entered.
    EXPECT_EQ(TextOf("fillTMP"), "0%");
    Tap("playButton");
    WaitForTransition();
    EXPECT_TRUE(HasScene(Book(0).levels[1].sceneReference));
}

TEST_F(BookMenu, AClearedBookHasNoPlayButtonAndOpensTheNext) {
    auto save = ReturningPlayer(5);
    // Keeps the cleared first book in front, where there is no next level to play.
    save.selectedBookGUID = "b1";
    StartAtMenu(save);
    EXPECT_TRUE(Has("stayTunedObject"));
    EXPECT_FALSE(Has("playButton"));

    Swipe(1);
    OpenPages(Book(1).guid);
    EXPECT_EQ(TextOf("bookLevels/title"), "Daily Life");
}

TEST_F(BookMenu, TitlesHeldHalfWaySharpenAndTheShelfAtRestDoesNoWork) {
    StartAtMenu(1);
    const engine::Vec2 middle = CenterOf("simpleScrollSnap");
    Game().Drag(middle, middle - engine::Vec2(100, 0), 0.2);  // the books rest at odd sizes before it lets go
    Wait(3);
    // Counts the glyphs drawn into the pages so far; if it stands still, no text was drawn anew.
    const auto rasterised = [] { return engine::App().Service<engine::GlyphPages>().RasterCount(); };
    const int before = rasterised();
    // Reading the statistics also clears them. This first call throws away what came before, so
    // the next covers only the two seconds at rest.
    Game().TakeStats();
    Wait(2);
    EXPECT_EQ(Game().TakeStats().totalAllocations, 0);
    EXPECT_EQ(rasterised(), before);
    // A drag of 100 is too short to turn the shelf, so the first book settles back in the middle.
    EXPECT_NEAR(CenterOf("b1").x, 540, 1);
}

TEST_F(BookMenu, EveryTextFitsInEveryLanguage) {
    for (int language = 0; language < StringT::kLanguageCount; ++language) {
        SCOPED_TRACE(StringT::NameOf(StringT::Language(language)));
        // The languages take turns: even ones get a book in progress and odd ones a cleared book.
        // Both layouts are covered without running each language twice.
        auto save = ReturningPlayer(language % 2 ? 5 : 1);
        save.selectedBookGUID = "b1";
        save.settingData.language = StringT::Language(language);
        StartAtMenu(save);
        Tap("settingButton");
        Tap("languageDropdown");
        // Read while the dropdown is open, so its options are checked along with the settings.
        EXPECT_THAT(BrokenTexts(), IsEmpty());
        Game().Back();
        WaitUntilGone("settingsPopUp");
        OpenPages();
        Tap("page/button");
        Wait(0.3);
        EXPECT_THAT(BrokenTexts(), IsEmpty());
    }
}

}  // namespace
