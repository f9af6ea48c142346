/*
 * Plays each level of the catalogue in four modes in a row, with a running forecast of gold and
 * energy beside the real save. Guess play comes first because it completes the level, and the
 * three replays are opened from the finished level's page. The timed modes read their result
 * screen and work out the stars they should earn. At the end, the save's balance, level record and
 * book progress are compared with the forecast.
 */
#include "journeys/story/StoryJourney.h"

namespace {

using testing::ElementsAreArray;

constexpr int kReward = 50;

/// The seconds on a result screen: "42s" or "01:05".
float SecondsIn(const std::string& text) {
    // "01:05" gives 1 * 60 + 5 = 65. For "42s" the number parser stops at the letter and gives 42.
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return std::stof(text);
    return std::stof(text.substr(0, colon)) * 60 + std::stof(text.substr(colon + 1));
}

/// How many of the three star limits a run has met: a time taken at most, or a time left at least.
int StarsFor(const engine::Json& limits, float seconds, bool isTimeLeft) {
    // Each limit met adds one. With limits of 90, 60 and 30 seconds, a run of 42 seconds meets the
    // first two and earns 2 stars.
    int stars = 0;
    for (const char* star : {"silverStarTime", "goldStarTime", "iridumStarTime"})
        stars += isTimeLeft ? seconds >= limits.Get<float>(star) : seconds <= limits.Get<float>(star);
    return stars;
}

// The play methods are public so that the mode table outside the class can point to them;
// PlaceEveryPiece is protected in the base and is opened up for the same reason.
class EveryLevel : public StoryJourney, public testing::WithParamInterface<StoryJourney::Level> {
public:
    using StoryJourney::PlaceEveryPiece;

    const Level& level = GetParam();

    void GuessEveryPlace() {
        PlaceEveryPiece();
        ReadTheDialogs();
    }
    void RaceTheClock() {
        DrawAndPlaceEveryPiece();
        WaitFor("completedScoreTimeTMP");
        const float seconds = SecondsIn(TextOf("completedScoreTimeTMP"));
        expectedStar2_ = StarsFor(room_.timeTrial, seconds, false);
    }
    // The result screen shows the time used, while the limits are for time left. With a start of
    // 100 seconds, "42s" leaves 58 to compare.
    void SearchTheRoom() {
        FindEveryTarget();
        WaitFor("completedScoreTimeTMP");
        const float secondsLeft =
            room_.hiddenObject.Get<float>("timeStart") - SecondsIn(TextOf("completedScoreTimeTMP"));
        expectedStar3_ = StarsFor(room_.hiddenObject, secondsLeft, true);
    }

    // The result refers into the save passed in, so that save must outlive it.
    const SaveManager::LevelData& Record(const SaveManager::Data& save) const {
        for (const auto& book : save.bookData)
            for (const auto& record : book.levelData)
                if (record.guid == level.room.guid) return record;
        throw std::runtime_error("The save has no record of " + level.room.id);
    }
    int CurrentLevel(const SaveManager::Data& save) const {
        for (const auto& book : save.bookData)
            if (book.guid == level.bookGuid) return book.currentLevel;
        return -1;
    }

    // Replaced when the timed modes are played; -1 is no possible star count.
    int expectedStar2_ = -1, expectedStar3_ = -1;
};

struct Mode {
    std::string_view name;
    /// How the book menu opens it.
    std::string_view button;
    void (EveryLevel::*play)();
    /// What the end's reward costs.
    int energy;
};

// The order matters: guess play must be first, since the loop recognises it by its position and
// the others need a completed level. Its reward costs 0 because the play was paid on entry.
const Mode kModes[] = {
    {"guess play", "playButton", &EveryLevel::GuessEveryPlace, 0},
    {"Replay", "replayStoryButton", &EveryLevel::PlaceEveryPiece, 1},
    {"time trial", "timeTrialButton", &EveryLevel::RaceTheClock, 1},
    {"hidden object", "searchStickerButton", &EveryLevel::SearchTheRoom, 1},
};

/// Guess play from the book's Play button, then the three modes of the finished level from its page.
TEST_P(EveryLevel, IsPlayedInEveryModeByTouchAlone) {
    StartAtMenu(ReturningPlayer(int(level.levelsBefore)));
    // Over four modes the gold grows by 4 * 50 = 200. Energy falls by 1 + 3 = 4, by one less for
    // the very first level, and by one more if guess play leads into the next level.
    SaveManager::Data expected = Saved();
    const bool isTutorial = level.levelsBefore == 0;

    for (const Mode& mode : kModes) {
        SCOPED_TRACE(mode.name);
        if (&mode == &kModes[0]) {
            Tap("playButton");
            WaitForScene(level.room.id);
            room_ = level.room;
            WaitForPlay();
            expected.energy -= isTutorial ? 0 : 1;
            EXPECT_EQ(Saved().energy, expected.energy) << "the first play is paid as it starts";
        } else {
            OpenMode(level, mode.button);
        }
        (this->*mode.play)();
        TakeReward();
        expected.gold += kReward;
        expected.energy -= mode.energy;

        // Ending outside the menu is accepted just after guess play of a level that leads straight
        // on. The test then goes home from the next level, so that the replays can be opened from
        // the menu.
        if (HasScene("Main")) continue;
        ASSERT_TRUE(&mode == &kModes[0] && level.room.autoNextLevel && !level.isLastOfBook) << "left for no menu";
        --expected.energy;  // the next level's first play
        WaitFor("homeButton");
        Tap("homeButton");
        WaitForScene("Main");
        WaitForTransition();
    }

    const SaveManager::Data saved = Saved();
    EXPECT_EQ(saved.gold, expected.gold);
    EXPECT_EQ(saved.energy, expected.energy);
    const SaveManager::LevelData& record = Record(saved);
    EXPECT_TRUE(record.completed);
    EXPECT_GT(record.firstCompletionTime, 0);
    // The record keeps its own order, while Layers() is sorted, so a sorted copy is compared.
    std::vector<int> placed = record.placedID;
    std::ranges::sort(placed);
    EXPECT_THAT(placed, ElementsAreArray(level.room.Layers())) << "the replays leave the first play's record";
    EXPECT_EQ(CurrentLevel(saved), int(level.index) + 1);
    EXPECT_EQ(record.star2, expectedStar2_);
    EXPECT_EQ(record.star3, expectedStar3_);
}

// GoogleTest allows only letters, digits and underscores in these names, so the hyphens of the
// level ids are replaced.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryLevel, testing::ValuesIn(StoryJourney::AllLevels()), [](const auto& info) {
    std::string name = info.param.room.id;
    std::ranges::replace(name, '-', '_');
    return name;
});

}  // namespace
