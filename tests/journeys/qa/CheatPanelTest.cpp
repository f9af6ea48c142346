/*
 * Works the development cheat list on the main menu by touch and checks the outcome in the save,
 * the log or the state of the game. OpenList brings the list up, Press scrolls to a button and
 * taps it, and PressAndReload also waits for the boot that some cheats cause. After such a boot
 * the list is closed, so a test opens it again before the next press. Saves are prepared before
 * the start, and Saved and BookRecord read the result afterwards.
 */
#include "home/shop/IsometricShopManager.h"
#include "journeys/lessons/LessonJourney.h"
#include "qa/panel/CheatPanel.h"
#include "shell/hub/GameManager.h"

namespace {

using Pemblenook::CheatsManager;

constexpr std::string_view kDailyLife = "2905f4ad-f56d-4c6e-89a1-1535aeb6d635";

class CheatPanelTest : public LessonJourney {
protected:
    // The flag has to be set before the game starts. A test that changes it later must restart the
    // game to see the effect.
    CheatPanelTest() { options.development = true; }

    // Expects a closed list. The button is a toggle, so on an open list the tap would close it and
    // the wait would be in vain.
    void OpenList() {
        Tap("toggleScrollViewButton");
        WaitFor("debugScrollView");
    }
    /// Scrolls the list until the button can be reached, then presses it.
    void Press(std::string_view method) {
        const std::string button = std::string(method) + "/button";
        WaitFor(button);
        // At most 20 drags are made, so a button that cannot be reached ends the loop and does not
        // hang the test.
        for (int scroll = 0; scroll < 20 && !CanTap(button); ++scroll) {
            const engine::Vec2 middle = CenterOf("debugScrollView");
            // The y axis points up here: a smaller y than the middle's means that the button lies
            // further down the list.
            const bool below = CenterOf(method).y < middle.y;
            // For a button further down, the finger goes from 300 under the middle to 300 above
            // it, which pulls the content up by about 600. For one further up, the same path is
            // taken in reverse.
            Game().Drag(middle + engine::Vec2{0, below ? -300 : 300}, middle + engine::Vec2{0, below ? 300 : -300},
                        0.4);
            // Gives the list time to move before the positions are read again. Measured too early,
            // they could send the next drag the wrong way.
            Wait(0.6);
        }
        Tap(button);
    }
    /// Presses a button that restarts the game part, and waits for the boot to end.
    void PressAndReload(std::string_view method) {
        Press(method);
        WaitForBoot();
    }
    // Takes the first level that is marked as the last of its book. This relies on AllLevels
    // listing book 1 before the others and on at least one level with the mark: with marks false,
    // false, true, false, true it gives the third level.
    static std::string LastLevelOfBook1() {
        const auto levels = AllLevels();
        return std::ranges::find_if(levels, [](const Level& level) { return level.isLastOfBook; })->room.id;
    }
    SaveManager::BookData BookRecord(const SaveManager::Data& save, std::string_view guid) {
        for (const auto& book : save.bookData)
            if (book.guid == guid) return book;
        // A book without a record gives a value-initialized BookData and no failure, so a caller
        // cannot tell the two apart by the result alone.
        return {};
    }
};

TEST_F(CheatPanelTest, AListOfThirtyOneButtonsInTheOrderOfItsTableAndNoneInAPlayersBuild) {
    StartAtMenu(3);
    EXPECT_FALSE(Has("debugScrollView"));
    OpenList();
    Game().Shot("/tmp/qa-cheat-panel.png");
    const auto buttons = CheatsManager::Buttons();
    // An ASSERT, since a table of another size makes the comparison of labels below pointless. A
    // new cheat needs this number changed.
    ASSERT_EQ(buttons.size(), 31u);
    std::vector<std::string> shown, expected;
    for (const auto& entry : buttons) {
        expected.emplace_back(entry.attribute.Label);
        // The row is found by its method name and its text is compared with the label from the
        // table, so a row with a wrong label fails here.
        shown.push_back(TextOf(std::string(entry.method)));
    }
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(BrokenTexts().empty()) << testing::PrintToString(BrokenTexts());
    Tap("toggleScrollViewButton");
    WaitUntilGone("debugScrollView");

    // The option is read again at the restart, so the same test can go on as a player's build.
    options.development = false;
    Restart();
    WaitForBoot();
    EXPECT_FALSE(Has("toggleScrollViewButton"));
}

/// The buttons that act at once, each with what a tester sees of it.
TEST_F(CheatPanelTest, EachButtonThatStaysOnTheMenuDoesWhatItSays) {
    SaveManager::Data save = ReturningPlayer(3);
    // A known start for GiveGold below: 250 + 10000 = 10250.
    save.gold = 250;
    // Gives the save a stocked shop tab, so that the empty list after ForceIsoShopVersion2 shows
    // that the cheat cleared it.
    save.furnitureShopTabs.push_back({.tabID = 0, .ids = {1, 2, 3}});
    StartAtMenu(save);
    OpenList();
    // Read before any cheat runs. ChangeEnergyTimeOA is compared with it later to show that the
    // stored value stays as it was.
    const double energyStart = Saved().energyStartOA;

    struct Case {
        std::string_view method;
        std::function<void()> check;
    };
    // The cases run in this order in one game and build on each other. Version 2 is forced, then
    // version 1, and the reset comes after both. Cheats that act on a level are also listed: on
    // the menu there is none, so the log line that says so is the expected result.
    const std::vector<Case> cases = {
        {"SaveGame", [&] { EXPECT_TRUE(Logged("[Cheat] SaveGame")); }},
        {"LoadGame", [&] { EXPECT_TRUE(Logged("[Cheat] LoadGame")); }},
        {"AddFurnitureToBag", [&] { EXPECT_TRUE(Logged("[Cheat] AddFurnitureToBag, added: 0")); }},
        {"ForceIsoShopVersion2",
         [&] {
             EXPECT_TRUE(Saved().furnitureShopTabs.empty());
             EXPECT_EQ(CheatsManager::ForcedIsoFurnitureVersionId(), 2);
         }},
        {"ForceIsoShopVersion1", [&] { EXPECT_EQ(CheatsManager::ForcedIsoFurnitureVersionId(), 1); }},
        {"ResetForcedIsoShopVersion",
         [&] {
             // The reset leaves no forced version at all, which differs from forcing version 1.
             EXPECT_EQ(CheatsManager::ForcedIsoFurnitureVersionId(), std::nullopt);
             EXPECT_TRUE(Logged("[Cheat] ForceIsoShopVersion, version: default"));
         }},
        {"GiveGold",
         [&] {
             EXPECT_EQ(Saved().gold, 10250);
             EXPECT_TRUE(Logged("[Cheat] GiveGold, amount: 10000, gold: 10250"));
         }},
        {"UnlockUpToChildhoodFriends", [&] { EXPECT_EQ(Saved().selectedBookGUID, "b1"); }},
        {"UnlockUpToDailyLife",
         [&] {
             EXPECT_EQ(Saved().selectedBookGUID, kDailyLife);
             // To reach the second book, the first must count as played through, while the chosen
             // book has no level begun.
             EXPECT_TRUE(BookRecord(Saved(), "b1").HasPlayedThrough(5));
             EXPECT_TRUE(BookRecord(Saved(), kDailyLife).levelData.empty());
         }},
        {"UnlockUpToEchoesOfTheWind",
         [&] {
             const SaveManager::Data saved = Saved();
             EXPECT_EQ(saved.selectedBookGUID, "b2");
             // The chain runs over the books in between, so the first book must be finished here
             // too, though the target is the third.
             EXPECT_TRUE(BookRecord(saved, "b1").HasPlayedThrough(5));
             EXPECT_EQ(BookRecord(saved, "b2").currentLevel, 0);
             EXPECT_TRUE(
                 Logged("target: Echoes of the Wind, chain: Childhood Friends -> Daily Life -> Echoes of the "
                        "Wind"));
         }},
        {"UnlockUpToMysteryParcel", [&] { EXPECT_EQ(Saved().selectedBookGUID, "b4"); }},
        {"UnlockUpToSomeonesCalling", [&] { EXPECT_EQ(Saved().selectedBookGUID, "b5"); }},
        {"ChangeEnergyTimeOA",
         [&] {
             EXPECT_TRUE(Logged("[Cheat] ChangeEnergyTimeOA, hours: 1"));
             EXPECT_EQ(Saved().energyStartOA, energyStart);  // nothing saved
         }},
        {"SkipIntroductionTutorial", [&] { EXPECT_TRUE(Logged("[Cheat] SkipIntroductionTutorial")); }},
        {"CompleteAllTutorials",
         [&] {
             const SaveManager::Data saved = Saved();
             EXPECT_TRUE(saved.tutorialIsoRandom && saved.tutorialSearchGameMode && saved.tutorialLevelShowHintFTUE);
         }},
        {"PlaceNextPiece", [&] { EXPECT_TRUE(Logged("[Cheat] PlaceNextPiece: neither StoryController")); }},
        {"SkipToLastPiece", [&] { EXPECT_TRUE(Logged("[Cheat] SkipToLastPiece: neither StoryController")); }},
        {"ResetCurrentLevel", [&] { EXPECT_TRUE(Logged("[Cheat] ResetCurrentLevel: neither StoryController")); }},
        {"ResetLastCompletedLevel",
         [&] { EXPECT_TRUE(Logged("ResetLastCompletedLevel failed - no recorded completed level history")); }},
        {"ToggleConsole", [&] { EXPECT_TRUE(Logged("[Cheat] ToggleConsole, consoleState: true, alpha: 1")); }},
    };
    // The checks capture the local values by reference, so they have to run inside this test.
    for (const Case& one : cases) {
        SCOPED_TRACE(one.method);
        Press(one.method);
        // The tap is handled by the running game, so it gets a moment to act before the save and
        // the log are read.
        Wait(0.2);
        one.check();
    }
    Game().Shot("/tmp/qa-cheat-console.png");
    // Pressed after the table, since it puts the exit pop-up over the menu that the other cases
    // work on.
    Press("SimulateBackButton");
    WaitFor("exitPopUp");
}

TEST_F(CheatPanelTest, GivenGoldStopsAtTheLargestStoredNumber) {
    SaveManager::Data save = ReturningPlayer(3);
    // One short of room for a full gift: 2147483647 - 9999 = 2147473648, and 10000 more would be
    // 2147483648, one above the largest 32-bit int.
    save.gold = std::numeric_limits<int>::max() - 9'999;
    StartAtMenu(save);
    OpenList();
    // The first press must stop at the limit on the way up, the second must stay there when the
    // gold is already at the limit. A sum that wrapped round would turn negative.
    for (int press = 0; press < 2; ++press) {
        Press("GiveGold");
        Wait(0.2);
        EXPECT_EQ(Saved().gold, std::numeric_limits<int>::max());
    }
}

TEST_F(CheatPanelTest, AForcedVersionHoldsTheFurnitureShopToItsPieces) {
    StartAtMenu(3);
    OpenList();
    Press("ForceIsoShopVersion1");
    // The list is closed before the shop opens, so that it does not lie over the offers.
    Tap("toggleScrollViewButton");
    WaitUntilGone("debugScrollView");
    GameManager::instance->OpenShop();
    Wait(0.5);
    const IsoFurnitureData& catalogue = *GameManager::instance->isoFurnitureData;
    int offered = 0;
    for (int cell = 0; cell < IsometricShopManager::ListingCount; ++cell)
        for (const ScreenObject& offer : FindAll("furnitureShop/offer" + std::to_string(cell)))
            if (const auto* entry = catalogue.GetByGuid(offer.id)) {
                ++offered;
                // Entries with version 0 pass as well as those with version 1, as both belong to
                // the first catalogue.
                EXPECT_LE(entry->versionId, 1) << offer.id << " is of a newer catalogue";
            }
    // Each listing must hold a known piece: a forced version may narrow the choice but must not
    // leave gaps in the shop.
    EXPECT_EQ(offered, IsometricShopManager::ListingCount);
    GameManager::instance->isometricShopManager->Close();
    // Lets the shop finish closing before the list's button is touched.
    Wait(0.6);
    OpenList();
    Press("ResetForcedIsoShopVersion");
    // Clears the forced version through the list itself and checks that none is left.
    EXPECT_EQ(CheatsManager::ForcedIsoFurnitureVersionId(), std::nullopt);
}

TEST_F(CheatPanelTest, ButtonsThatRestartTheGameLeaveTheirStateInTheSave) {
    StartAtMenu(3);
    OpenList();
    PressAndReload("SimulateFullStaminaRegen");
    EXPECT_EQ(Saved().energy, 5);  // the regeneration is counted in at the boot
    // The boot has closed the list, so it is opened again before each further press.
    OpenList();
    PressAndReload("SimulateBook1LastStage");
    {
        const SaveManager::Data saved = Saved();
        const SaveManager::BookData book = BookRecord(saved, "b1");
        // Stops the test here if there are no levels, as back() on an empty list is undefined.
        ASSERT_FALSE(book.levelData.empty());
        EXPECT_FALSE(book.levelData.back().completed);
        // The current level is the index of the last one: with five levels it is 4. Together with
        // the open last level, this leaves one stage to play in the book.
        EXPECT_EQ(book.currentLevel, int(book.levelData.size()) - 1);
        EXPECT_EQ(saved.selectedBookGUID, "b1");
        EXPECT_TRUE(saved.adsReady);
        EXPECT_FALSE(saved.tutorialBook);
    }
    OpenList();
    PressAndReload("Reload");
    EXPECT_TRUE(Logged("[Cheat] Reload, loading LoadingScreen"));
    OpenList();
    PressAndReload("DeleteSave");
    EXPECT_TRUE(Logged("[Cheat] DeleteSave — reloading"));
    EXPECT_FALSE(Saved().tutorialLevel);  // a new player's game
}

/// Each staging button, with the restart that it asks for, and then the lesson that it stages, reached by touch at
/// its usual entry: the main menu, the next trip to the town, the next entry into Pemble's house or the end of book 1.
TEST_F(CheatPanelTest, EachStagingButtonLeadsToItsLesson) {
    // One row per staging cheat: the tip to expect, what it points at, and the flags that the save
    // must hold after the restart. A true flag means a lesson already done. For
    // StageIsoRoomTutorial the town and house lessons are done, while the room and shop lessons
    // are still open.
    struct Stage {
        std::string_view method, tip, target;  // no target: the bed's tip points with the hand alone
        bool town, townHome, isoRoom, isoShop, clearsRooms;
    };
    const std::string book1 = "simpleScrollSnap/b1";
    for (const Stage& stage :
         {Stage{"StageEnergyTutorial", "energyTip", "energyUI", false, true, true, true, false},
          Stage{"StageTownTutorial", "townTip", "townButton", false, false, false, false, true},
          Stage{"StageTownHomeTutorial", "houseTip", "pembleHouseUI", true, false, false, false, true},
          Stage{"StageIsoRoomTutorial", "bedTip", "", true, true, false, false, true},
          Stage{"StageIsoShopTutorial", "shopTip", "furnitureShopButton", true, true, true, false, true},
          Stage{"StageBookTutorial", "bookTip", book1, true, true, true, true, false}}) {
        SCOPED_TRACE(stage.method);
        SaveManager::Data save = ReturningPlayer(3);
        // Puts a piece into the bag, so that an empty bag after the restart proves that the stage
        // cleared the rooms. With an empty bag at the start, the check would tell nothing.
        save.furnitureBag.push_back({"chair", 1});
        StartAtMenu(save);
        OpenList();
        PressAndReload(stage.method);
        // Read right after the boot, before the lesson is played, since playing it may change the
        // flags.
        const SaveManager::Data saved = Saved();
        EXPECT_EQ(saved.tutorialTown, stage.town);
        EXPECT_EQ(saved.tutorialTownHome, stage.townHome);
        EXPECT_EQ(saved.tutorialIsoRoom, stage.isoRoom);
        EXPECT_EQ(saved.tutorialIsoShop, stage.isoShop);
        EXPECT_EQ(saved.furnitureBag.empty(), stage.clearsRooms);
        if (stage.clearsRooms) {
            // Stages that clear the rooms must also have brought the player to index 4 or later in
            // book 1.
            EXPECT_GE(BookRecord(saved, "b1").currentLevel, 4);
        }

        if (stage.tip == "energyTip") {
            EXPECT_FALSE(saved.tutorialEnergy);
            WaitForTip(stage.tip);
        } else if (stage.tip == "bookTip") {
            // The last level must still be open: finishing it by play is what brings up the book
            // lesson on the menu.
            EXPECT_FALSE(BookRecord(saved, "b1").levelData.back().completed);
            WaitForTransition();
            Tap("playButton");
            PlayLevel(LastLevelOfBook1());
            WaitForScene("Main");
            WaitForTip(stage.tip);
        } else {
            if (stage.tip == "bedTip" || stage.tip == "shopTip") {  // the way to the room is the player's own
                WaitForTransition();
                Tap("townButton");
            }
            // Goes through the steps of the town lesson that come before the wanted tip, and stops
            // there with the tip on screen.
            FollowTownLessonUntil(stage.tip);
        }
        if (stage.target.empty())
            ExpectTooltipWhole(stage.tip);
        else
            ExpectTipOn(stage.tip, stage.target);
    }
}

TEST_F(CheatPanelTest, ResettingTheLastCompletedLevelReopensItOnce) {
    StartAtMenu(3);
    const SaveManager::BookData before = BookRecord(Saved(), "b1");
    // The test works with index 2, so at least three levels must be there.
    ASSERT_GE(before.levelData.size(), 3u);
    // Records a completed level directly, so the cheat has a history to go by without a level
    // being played.
    CheatsManager::RecordLastCompletedLevel("b1", before.levelData[2].guid, 2, 0);
    OpenList();
    PressAndReload("ResetLastCompletedLevel");
    const SaveManager::BookData after = BookRecord(Saved(), "b1");
    EXPECT_FALSE(after.levelData[2].completed);
    // Reopening takes back the placed pieces too, not just the completed mark, so the level starts
    // empty.
    EXPECT_TRUE(after.levelData[2].placedID.empty());
    EXPECT_EQ(after.currentLevel, 2);
    EXPECT_TRUE(Logged("index: 2, wasLastLevelInBook: false, newCurrentLevel: 2, reloading"));
    OpenList();
    // The first press used up the record. Press is enough this time, as the refused cheat does not
    // restart the game.
    Press("ResetLastCompletedLevel");
    EXPECT_TRUE(Logged("failed - no recorded completed level history"));
}

TEST_F(CheatPanelTest, TheQaTestModePlaysTheLevelAndSavesNothing) {
    // The test mode is switched on by a stored preference, which must be written before the start.
    // Age and consent are stored as well, so that neither question stands in the way.
    WritePrefs(R"({"PlayerAge": 30, "HasShownGDPR": 1, "GuessStoryQATest": 1})");
    Start();
    WaitUntil([&] { return Logged("[QA] IsQATestMode=true"); }, "the test mode");
    WaitFor("toggleScrollViewButton");
    Wait(3);
    EXPECT_FALSE(ReadPrefs().Has("GuessStoryQATest"));  // for this one run
    // The save is read after the boot has settled and compared as a whole at the end, so a change
    // to any field would show.
    const Json before = ReadSave();
    OpenList();
    for (int i = 0; i < 3; ++i) Press("PlaceNextPiece");
    EXPECT_TRUE(Logged("[Cheat] CheatPlaceNextPiece: placing"));
    Press("SkipToLastPiece");
    Wait(1);
    // Pieces were placed and the level was skipped to its last one, yet the stored save must be
    // equal to the earlier copy.
    EXPECT_EQ(ReadSave(), before);
    // Takes the logged errors out without a check, so this test says nothing about them.
    TakeErrors();
}

}  // namespace
