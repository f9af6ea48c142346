/*
 * Clamps stored numbers and replaces unknown languages in place, then checks the selected book and
 * each book record against the catalogue. The `Mend` overloads nest: mending a book record also
 * mends its levels.
 */
#include "shell/save/SaveRanges.h"

#include "shell/content/LevelData.h"

namespace {

void Mend(StringT::Language& language) {
    if (!StringT::IsKnown(language)) language = StringT::Language::EN;
}

void Mend(SaveManager::LevelData& level) {
    level.currentStage = std::max(level.currentStage, 0);
    for (int* tier : {&level.star2, &level.star3}) *tier = std::clamp(*tier, 0, SaveManager::kTopStarTier);
    for (float* seconds : {&level.accumulatedPlaySeconds, &level.firstCompletionTime})
        *seconds = std::max(*seconds, 0.0f);
}

void Mend(SaveManager::BookData& record, const LevelData::BookData* book) {
    record.currentLevel = std::max(record.currentLevel, 0);
    // The level count itself stays legal, as it marks a finished book: with 10 levels, 12 becomes
    // 10 and 10 stays. Without a catalogue book only the lower bound applies.
    if (book) record.currentLevel = std::min(record.currentLevel, int(book->levels.size()));
    for (SaveManager::LevelData& level : record.levelData) Mend(level);
}

}  // namespace

void BringIntoRange(SaveManager::Data& tree, const LevelData& catalogue) {
    Mend(tree.language);
    Mend(tree.settingData.language);
    for (int* count : {&tree.gold, &tree.energy, &tree.adsTicket, &tree.adsDenied, &tree.premiumData.energyAds,
                       &tree.premiumData.goldAds})
        *count = std::max(*count, 0);
    // An empty catalogue has no first book to fall back on, so the selection is then left alone.
    if (!catalogue.books.empty() && !catalogue.GetBookDataByGUID(tree.selectedBookGUID))
        tree.selectedBookGUID = catalogue.books.front().guid;
    for (SaveManager::BookData& record : tree.bookData) Mend(record, catalogue.GetBookDataByGUID(record.guid));
    std::erase_if(tree.furnitureBag, [](const SaveManager::IsoFurniture& entry) { return entry.amount <= 0; });
}
