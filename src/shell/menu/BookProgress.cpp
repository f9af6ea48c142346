/*
 * Turns saved progress into what the menu draws: the level to play, the cover picture, and the
 * share of pieces in place.
 */
#include "shell/menu/BookProgress.h"

#include <algorithm>

#include "engine/core/NumberText.h"

namespace {

size_t ClampedIndex(const LevelData::BookData& book, int index) {
    // The inner `max` keeps the upper bound from falling to -1 for an empty book, which
    // `std::clamp` does not allow. The result is then 0, so callers test for levels first.
    return size_t(std::clamp(index, 0, std::max(int(book.levels.size()) - 1, 0)));
}

}  // namespace

size_t CurrentLevelIndex(const LevelData::BookData& book, const SaveManager::BookData& record) {
    return ClampedIndex(book, record.currentLevel);
}

size_t CoverLevelIndex(const LevelData::BookData& book, const SaveManager::BookData* record) {
    // The cover is the level before the current one: `currentLevel` 3 gives index 2. A record with
    // fewer level entries than the book falls back to the first picture.
    if (!record || record->levelData.size() < book.levels.size() || record->currentLevel <= 0) return 0;
    return ClampedIndex(book, record->currentLevel - 1);
}

int PiecesToPlace(const LevelData::BookData::Level& level) {
    return int(level.furnitureList.size()) - int(level.disabledFurnitureGUID.size());
}

float ProgressRatio(const LevelData::BookData::Level& level, const SaveManager::LevelData& record) {
    const int pieces = PiecesToPlace(level);
    // With 20 pieces of which 2 are disabled, 9 placed give 9 / 18 = 0.5. A level with nothing to
    // place stays at 0.
    return pieces > 0 ? engine::Clamp01(float(record.placedID.size()) / float(pieces)) : 0;
}

std::string PercentText(float ratio) { return engine::FixedText(ratio * 100, 0) + "%"; }
