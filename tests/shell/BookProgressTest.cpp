/*
 * Checks how a saved record is turned into what the book menu shows: current level, cover, cleared
 * state and percentage. Both tests build small books and records in memory, so no save file is
 * involved.
 */
#include "shell/menu/BookProgress.h"

#include <gtest/gtest.h>

#include "shell/menu/BookManager.h"

namespace {

// The saved level is clamped to the book's three levels: -4 reads as 0 and 99 as 2. A level past
// the end counts as cleared even with nothing entered, while level 2 needs all three levels
// entered and completed.
TEST(BookProgress, ARecordGivesTheCurrentLevelTheCoverAndWhetherTheBookIsCleared) {
    struct Case {
        int currentLevel;
        size_t entered;
        bool isLastCompleted;
        size_t current, cover;
        bool isCleared;
    };
    LevelData::BookData book;
    book.levels.resize(3);
    for (const Case& row : {Case{-4, 0, false, 0, 0, false},
                            {2, 2, true, 2, 0, false},
                            {2, 3, false, 2, 1, false},
                            {2, 3, true, 2, 1, true},
                            {3, 0, false, 2, 0, true},
                            {99, 3, true, 2, 2, true}}) {
        SCOPED_TRACE(testing::Message() << "level " << row.currentLevel << ", entered " << row.entered);
        SaveManager::BookData record{.currentLevel = row.currentLevel};
        // The flag is copied into each entry added, not just the last.
        record.levelData.resize(row.entered, {.completed = row.isLastCompleted});
        EXPECT_EQ(CurrentLevelIndex(book, record), row.current);
        EXPECT_EQ(CoverLevelIndex(book, &record), row.cover);
        EXPECT_EQ(BookManager::IsBookFullyCleared(&book, &record), row.isCleared);
    }
}

// Disabled pieces leave the total: 9 less 1 is 8, so one placed is 12.5%, shown as 13%. Twenty
// placed stops at 100%, and a level with no piece in play gives 0% instead of dividing by zero.
TEST(BookProgress, ALevelsProgressCountsOnlyThePiecesInPlay) {
    struct Case {
        size_t pieces, disabled, placed;
        const char* expected;
    };
    for (const Case& row : {Case{9, 1, 1, "13%"}, {9, 1, 8, "100%"}, {9, 1, 20, "100%"}, {2, 2, 1, "0%"}}) {
        LevelData::BookData::Level level;
        level.furnitureList.resize(row.pieces);
        level.disabledFurnitureGUID.resize(row.disabled);
        EXPECT_EQ(PercentText(ProgressRatio(level, {.placedID = std::vector<int>(row.placed)})), row.expected);
    }
}

}  // namespace
