#include "engine/storage/Assets.h"
#include "journeys/story/StoryJourney.h"

namespace {

class Resume : public StoryJourney {
protected:
    const SaveManager::LevelData* Record() const {
        for (const auto& book : Saved().bookData)
            for (const auto& record : book.levelData)
                if (record.guid == room_.guid) return &record;
        return nullptr;
    }
    /// A new install, whose first start opens the first level.
    void StartFirstLevel() {
        Start();
        WaitForBoot();
        WaitForScene(room_.id);
        WaitForPlay();
    }
};

/// The first level of a new install, killed after every placement, in the middle of every wipe, and in its dialog.
TEST_F(Resume, AKillAfterAnyPlacementOrDuringAWipeLosesNothing) {
    room_ = RoomOf(AllLevels().front().room.id);
    AnswerConsent();
    StartFirstLevel();

    std::vector<std::string> placed;
    while (IsPlaying()) {
        WaitUntilGone("wipe/page");
        if (Has("hintTip")) {  // the lesson of the hint button holds the room until it is pressed
            Tap("TutorialMasking/maskButton");
            WaitUntilGone("hintTip");
        }
        const auto pouch = PouchListings();
        ASSERT_FALSE(pouch.empty()) << "after " << placed.size() << " pieces";
        placed.push_back(pouch.front().id);
        PickUp(pouch.front().rect->Center());
        DropOnItsPlace();
        const bool isLast = !IsPlaying();
        if (Has("wipe/page")) Wait(0.6);  // the screen is covered, and the next stage not yet open
        if (isLast) Wait(1.5);            // the first line of the dialog is being typed
        Kill();

        const SaveManager::LevelData* record = Record();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->placedID.size(), placed.size());
        EXPECT_EQ(record->completed, isLast);
        if (isLast) break;

        StartFirstLevel();
        for (const std::string& guid : placed)
            EXPECT_GE(SlotFor(room_.PieceOf(guid))->alpha.value_or(0), 0.99f) << guid << " is back in place";
    }

    Start();
    WaitForBoot();
    EXPECT_TRUE(HasScene("Main")) << "a first level completed in one save with its lesson is not opened again";
    EXPECT_EQ(TextOf("levelTMP"), "Level 2");
}

/// A save written after the last placement but before the level was marked completed, as a crash could leave it.
TEST_F(Resume, ARecordWithEveryPieceInPlaceCompletesWhenItIsOpened) {
    const Level second = AllLevels().at(1);
    room_ = second.room;
    auto save = ReturningPlayer(1);
    const engine::Json file = engine::assets::LoadJson("levels/" + room_.id);
    save.bookData[0].levelData.push_back({.guid = room_.guid,
                                          .energyPaid = true,
                                          .currentStage = int(file.Items("stages").size()) - 1,
                                          .placedID = room_.Layers()});
    StartAtMenu(save);
    Tap("playButton");
    WaitForScene(room_.id);
    WaitForTransition();
    WaitUntilGone("topGroup");
    ReadTheDialogs();
    ASSERT_NE(Record(), nullptr);
    EXPECT_TRUE(Record()->completed);
    EXPECT_EQ(Saved().bookData[0].currentLevel, 2);
    EXPECT_EQ(Saved().energy, save.energy) << "the first play was paid before";
}

}  // namespace
