// The panel's buttons that put the save into a chosen state: books completed up to one, book 1 one piece short of
// its end, a chosen lesson next, or the last completed level open again.

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "home/town/TownData.h"
#include "qa/panel/CheatPanel.h"
#include "shell/hub/GameManager.h"
#include "shell/menu/BookManager.h"

namespace Pemblenook {

/// A flag that a stage sets, clears or leaves.
using Flag = std::optional<bool>;

// The stages below fill this by position, and all eleven flags share one type, so moving or
// inserting a field would shift their values without a compile error.
struct CheatsManager::TutorialStage {
    Flag level, levelHand, energy, bookReady, book, town, townHome, bedGiven, isoRoom, isoShop, isoRandom;
    bool clearsDecoration;
    std::string_view log;
};

namespace {

constexpr std::string_view kHouseId = "Pemble House";

// Gives null when there is no GameManager instance or its catalogue is unset, so callers test the
// result before reading books from it.
const LevelData* Catalogue() { return GameManager::instance ? GameManager::instance->levelData : nullptr; }

/// The layers of the pieces, each once, in list order.
std::vector<int> DistinctLayers(const LevelData::BookData::Level& level, bool withDisabled) {
    std::vector<int> layers;
    for (const auto& piece : level.furnitureList) {
        // Skips a disabled piece, not its layer: the layer still enters the list when another,
        // enabled piece uses it.
        if (!withDisabled &&
            std::ranges::find(level.disabledFurnitureGUID, piece.guid) != level.disabledFurnitureGUID.end())
            continue;
        // Several pieces may share a layer, so pieces on layers 3, 3 and 5 give {3, 5}. The first
        // appearance decides the order.
        if (std::ranges::find(layers, piece.layer) == layers.end()) layers.push_back(piece.layer);
    }
    return layers;
}

// The test asks whether the flag holds a value, not whether that value is true. A flag holding
// false therefore overwrites the target, and only an empty one leaves it alone.
void Apply(Flag flag, bool& target) {
    if (flag) target = *flag;
}

}  // namespace

std::vector<int> CheatsManager::GetCompletedPlacedIds(const LevelData::BookData::Level& levelConfig) {
    return DistinctLayers(levelConfig, false);
}

// Rebuilds the book's saved levels in catalogue order while keeping what the player already had in
// them. Saved levels whose guid is no longer in the catalogue are dropped.
void CheatsManager::MarkBookFullyCompleted(const LevelData::BookData& bookConfig) {
    SaveManager::BookData& record = *SaveManager::GetBookData(bookConfig.guid);
    // Built apart from the record because the loop still searches and copies the old entries,
    // which must stay intact until the swap at the end.
    std::deque<SaveManager::LevelData> levels;
    for (const auto& level : bookConfig.levels) {
        const auto kept = std::ranges::find(record.levelData, level.guid, &SaveManager::LevelData::guid);
        // A matching entry is copied whole, so fields not set below, such as its play time,
        // survive. A level with an empty guid gets a new entry, since an empty guid can't tell
        // levels apart.
        SaveManager::LevelData made =
            kept != record.levelData.end() && !level.guid.empty() ? *kept : SaveManager::LevelData{.guid = level.guid};
        // Adds only the layers still missing, after those already placed: {5} with level layers
        // {3, 5} becomes {5, 3}.
        for (const int layer : GetCompletedPlacedIds(level))
            if (std::ranges::find(made.placedID, layer) == made.placedID.end()) made.placedID.push_back(layer);
        made.energyPaid = true;
        made.completed = true;
        levels.push_back(std::move(made));
    }
    record.guid = bookConfig.guid;
    record.levelData = std::move(levels);
    // One past the last index means the book is finished: 10 levels give 10. Taking the maximum
    // keeps a higher saved value from being lowered.
    record.currentLevel = std::max(record.currentLevel, int(bookConfig.levels.size()));
}

// Clears the level entries along with the index, so no completed level or placed piece of this
// book remains.
void CheatsManager::ResetBookToFirstLevel(const LevelData::BookData& bookConfig) {
    SaveManager::BookData& record = *SaveManager::GetBookData(bookConfig.guid);
    record.guid = bookConfig.guid;
    record.currentLevel = 0;
    record.levelData.clear();
}

// Collects the books from the first configured one up to the target, in configured order. Every
// failure returns an empty chain, which the caller takes as the signal to stop. The pointers are
// those the catalogue lookup returned, not copies of the books.
std::vector<const LevelData::BookData*> CheatsManager::GetBookUnlockChain(const LevelData& levelData,
                                                                          const LevelData::BookData& target) const {
    const BookManager* books = GameManager::instance ? GameManager::instance->bookManager.Get() : nullptr;
    if (!books) {
        engine::log::Warning("[Cheat] UnlockBookProgress failed: BookManager is missing");
        return {};
    }
    const int last = books->GetConfiguredBookOrderIndexByGUID(target.guid);
    if (last < 0) {
        engine::log::Warning(
            "[Cheat] UnlockBookProgress failed: target book guid {} is missing from "
            "BookManager.allBookGroup",
            target.guid);
        return {};
    }
    std::vector<const LevelData::BookData*> chain;
    // The bound is inclusive, so the target is the last entry: a target at order index 2 gives a
    // chain of three books.
    for (int index = 0; index <= last; ++index) {
        const std::string guid = books->GetConfiguredBookGUIDByOrderIndex(index);
        const LevelData::BookData* book = levelData.GetBookDataByGUID(guid);
        if (!book) {
            engine::log::Warning("[Cheat] UnlockBookProgress failed: missing configured book guid {} at order index {}",
                                 guid, index);
            // One unresolved book gives up the whole chain instead of skipping a gap. No book
            // record has been edited by then, so the save keeps its progress.
            return {};
        }
        chain.push_back(book);
    }
    return chain;
}

void CheatsManager::RefreshBookUI(const std::string& selectedBookGuid) {
    if (GameManager::instance && GameManager::instance->bookManager)
        GameManager::instance->bookManager->FocusBookAndRefreshUI(selectedBookGuid);
}

// Looks up the target and the whole chain before editing any record, so a failed lookup changes
// nothing. It finishes by refreshing the book UI and, unlike the tutorial stages, doesn't reload
// the game.
void CheatsManager::UnlockBookProgress(std::string_view targetBookGuid) {
    const LevelData* catalogue = Catalogue();
    if (!catalogue) {
        engine::log::Warning("[Cheat] UnlockBookProgress failed: GameManager or LevelData is missing");
        return;
    }
    const LevelData::BookData* target = catalogue->GetBookDataByGUID(targetBookGuid);
    if (!target) {
        engine::log::Warning("[Cheat] UnlockBookProgress failed: target book not found for guid {}", targetBookGuid);
        return;
    }
    const auto chain = GetBookUnlockChain(*catalogue, *target);
    if (chain.empty()) return;
    std::string names;
    for (const LevelData::BookData* book : chain) {
        // The chain ends with the target, which is opened at its first level while the books
        // before it are completed. For a target at order index 2, books 0 and 1 are completed and
        // book 2 is reset. For the first book the chain has one entry, and nothing is completed.
        if (book == chain.back())
            ResetBookToFirstLevel(*book);
        else
            MarkBookFullyCompleted(*book);
        names += (names.empty() ? "" : " -> ") + book->name.In(StringT::Language::EN);
    }
    SaveManager::data->selectedBookGUID = target->guid;
    SaveManager::SaveGame();
    RefreshBookUI(target->guid);
    engine::log::Info("[Cheat] UnlockBookProgress, target: {}, chain: {}", target->name.In(StringT::Language::EN),
                      names);
}

// Edits only the save in memory and returns true once it is staged; the callers then save and
// reload. The checks that return false come before the first edit, so a failure leaves the save as
// it was.
bool CheatsManager::TryStageBook1BeforeFinalLevelForGameModeSelectorTutorial() {
    const std::string_view failed = "[Cheat] Failed to stage Book 1 for the game mode selector tutorial: ";
    const LevelData* catalogue = Catalogue();
    if (!catalogue) {
        engine::log::Warning("{}GameManager or LevelData is missing", failed);
        return false;
    }
    if (catalogue->books.empty()) {
        engine::log::Warning("{}missing book index {}", failed, 0);
        return false;
    }
    const LevelData::BookData& book = catalogue->books.front();
    if (book.levels.empty()) {
        engine::log::Warning("{}Book 1 has no levels", failed);
        return false;
    }
    SaveManager::BookData& record = *SaveManager::GetBookData(book.guid);
    record.guid = book.guid;
    record.levelData.clear();
    const size_t last = book.levels.size() - 1;
    for (size_t i = 0; i < book.levels.size(); ++i) {
        // The old entries were cleared above, so each level starts from a new one and earlier play
        // times and completion times are not carried over.
        SaveManager::LevelData level{.guid = book.levels[i].guid, .energyPaid = true, .currentStage = 4};
        level.placedID = DistinctLayers(book.levels[i], true);
        // Takes the final layer off the last level only: {1, 2, 3} is saved as {1, 2}. The empty
        // check is needed because pop_back on an empty vector is undefined.
        if (i == last && !level.placedID.empty()) level.placedID.pop_back();
        level.completed = i != last;
        record.levelData.push_back(std::move(level));
    }
    // Points at the last level itself, not past it: 10 levels give 9, where a completed book would
    // have 10.
    record.currentLevel = int(last);
    SaveManager::Data& save = *SaveManager::data;
    save.selectedBookGUID = book.guid;
    for (bool* flag : {&save.tutorialLevelHand, &save.tutorialEnergy, &save.tutorialTown, &save.tutorialTownHome,
                       &save.tutorialBedGiven, &save.tutorialIsoRoom, &save.tutorialIsoShop, &save.tutorialIsoRandom,
                       &save.tutorialStoryGameMode, &save.tutorialLevel, &save.adsReady})
        *flag = true;
    for (bool* flag : {&save.tutorialDecoration, &save.tutorialBookReady, &save.tutorialBook,
                       &save.tutorialTimeTrialGameMode, &save.tutorialSearchGameMode})
        *flag = false;
    // Fills the town list only when it is empty, so buildings the player already unlocked keep
    // their state. Each new entry starts with its configured default.
    if (save.townMapUnlocks.empty() && GameManager::instance && GameManager::instance->gameData)
        for (const auto& building : GameManager::instance->gameData->townUnlocks) {
            // An ID that is empty or holds only spaces and tabs gets no entry.
            const std::string id = building.GetConfiguredID();
            if (id.find_first_not_of(" \t") != std::string::npos)
                save.townMapUnlocks.push_back({id, building.unlockByDefaultOnFirstInitialization});
        }
    // Comes after the filling above, which depends on the list being empty; an entry added earlier
    // would suppress it.
    SaveManager::UnlockBuilding(kHouseId);
    return true;
}

void CheatsManager::SimulateBook1LastStage() {
    if (!TryStageBook1BeforeFinalLevelForGameModeSelectorTutorial()) return;
    SaveManager::SaveGame();
    // Staging succeeded, so the catalogue exists and its first book has at least one level. That
    // is why neither is tested again here, nor before reading the last saved level below.
    const LevelData::BookData& book = Catalogue()->books.front();
    const SaveManager::BookData& record = *SaveManager::GetBookData(book.guid);
    const SaveManager::Data& save = *SaveManager::data;
    engine::log::Info(
        "[Cheat] SimulateBook1LastStage | book: {} | currentLevel: {} | last level remaining pieces: {} "
        "| tutorialReady: {} | tutorialBook: {}",
        book.name.In(StringT::Language::EN), record.currentLevel, record.levelData.back().placedID.size(),
        save.tutorialBookReady, save.tutorialBook);
    ReloadGame();
}

void CheatsManager::StageBookTutorial() {
    if (!TryStageBook1BeforeFinalLevelForGameModeSelectorTutorial()) return;
    // Must precede the reload, because the boot scene reads the save anew and the staged state
    // would otherwise not be in it.
    SaveManager::SaveGame();
    engine::log::Info("[Cheat] StageBookTutorial — reloading");
    ReloadGame();
}

// Changes three flags in memory, without saving or reloading here.
void CheatsManager::SkipIntroductionTutorial() {
    SaveManager::Data& save = *SaveManager::data;
    save.tutorialLevel = save.tutorialLevelHand = save.tutorialEnergy = true;
    engine::log::Info("[Cheat] SkipIntroductionTutorial");
}

// Also sets the hint flag, which the stages in this group leave untouched. It saves but doesn't
// reload.
void CheatsManager::CompleteAllTutorials() {
    SaveManager::Data& save = *SaveManager::data;
    for (bool* flag : {&save.tutorialStoryGameMode, &save.tutorialTimeTrialGameMode, &save.tutorialSearchGameMode,
                       &save.tutorialLevel, &save.tutorialLevelHand, &save.tutorialLevelShowHintFTUE,
                       &save.tutorialEnergy, &save.tutorialDecoration, &save.tutorialTown, &save.tutorialTownHome,
                       &save.tutorialBedGiven, &save.tutorialIsoRoom, &save.tutorialIsoShop, &save.tutorialIsoRandom,
                       &save.tutorialBookReady, &save.tutorialBook})
        *flag = true;
    SaveManager::SaveGame();
    engine::log::Info("[Cheat] CompleteAllTutorials");
}

// Shared path of the stages below: apply the flags, optionally clear the decoration, save, then
// reload. The save has to come before the reload for the new flags to take effect.
void CheatsManager::StageTutorial(const TutorialStage& stage) {
    SaveManager::Data& save = *SaveManager::data;
    Apply(stage.level, save.tutorialLevel);
    Apply(stage.levelHand, save.tutorialLevelHand);
    Apply(stage.energy, save.tutorialEnergy);
    Apply(stage.bookReady, save.tutorialBookReady);
    Apply(stage.book, save.tutorialBook);
    Apply(stage.town, save.tutorialTown);
    Apply(stage.townHome, save.tutorialTownHome);
    Apply(stage.bedGiven, save.tutorialBedGiven);
    Apply(stage.isoRoom, save.tutorialIsoRoom);
    Apply(stage.isoShop, save.tutorialIsoShop);
    Apply(stage.isoRandom, save.tutorialIsoRandom);
    if (stage.clearsDecoration) {
        save.roomLayouts.clear();
        save.furnitureBag.clear();
        save.furnitureShopTabs.clear();
        const LevelData* catalogue = Catalogue();
        // Raises the first book's level index to at least 4 and never lowers it: 2 becomes 4,
        // while 7 stays 7. The book's level entries are not changed.
        if (catalogue && !catalogue->books.empty())
            if (SaveManager::BookData* book1 = SaveManager::GetBookData(catalogue->books.front().guid))
                book1->currentLevel = std::max(book1->currentLevel, 4);
    }
    SaveManager::SaveGame();
    engine::log::Info(stage.log);
    ReloadGame();
}

// The staging table, a column per button: 1 sets a flag, 0 clears it, blank leaves it.
void CheatsManager::StageEnergyTutorial() {
    // Empty braces make an empty flag, which leaves the saved value, whereas false clears it. Here
    // the town home flag and those after it stay as saved, and the closing false keeps the
    // decoration.
    StageTutorial(
        {true, true, false, false, false, false, {}, {}, {}, {}, {}, false, "[Cheat] StageEnergyTutorial — reloading"});
}
void CheatsManager::StageTownTutorial() {
    // The first false marks the lesson to come: the five flags before the town are set, and the
    // town flag and all later ones are cleared.
    StageTutorial({true, true, true, true, true, false, false, false, false, false, false, true,
                   "[Cheat] StageTownTutorial — reloading"});
}
void CheatsManager::StageTownHomeTutorial() {
    // Differs from the town stage in one flag: the town lesson counts as done, so the first
    // cleared flag is the town home.
    StageTutorial({true, true, true, true, true, true, false, false, false, false, false, true,
                   "[Cheat] StageTownHomeTutorial — reloading to town"});
}
void CheatsManager::StageIsoRoomTutorial() {
    StageTutorial({true,
                   true,
                   true,
                   true,
                   true,
                   true,
                   true,
                   false,
                   false,
                   false,
                   {},
                   true,
                   "[Cheat] StageIsoRoomTutorial — reloading"});
}
void CheatsManager::StageIsoShopTutorial() {
    // Sets everything up to and including the room lesson and clears the shop flag. The random
    // flag keeps its saved value.
    StageTutorial({true,
                   true,
                   true,
                   true,
                   true,
                   true,
                   true,
                   true,
                   true,
                   false,
                   {},
                   true,
                   "[Cheat] StageIsoShopTutorial — reloading"});
}

// Reopens the recorded level as unplayed and moves the book back to it. The level's save entry and
// index are both resolved before any progress is changed.
void CheatsManager::ResetLastCompletedLevel() {
    const auto fail = [](const std::string& reason) {
        engine::log::Warning("[Cheat] ResetLastCompletedLevel failed - {}", reason);
    };
    CompletedLevelHistory& history = *lastCompletedLevelHistory;
    if (!history.HasValue()) return fail("no recorded completed level history");
    const std::string place = "book: " + history.bookGUID + ", level: " + history.levelGUID;
    SaveManager::BookData& book = *SaveManager::GetBookData(history.bookGUID);
    const auto level = std::ranges::find(book.levelData, history.levelGUID, &SaveManager::LevelData::guid);
    if (level == book.levelData.end()) {
        // The record points at a level the save doesn't hold, so it is dropped and the next press
        // reports that there is no history. The other failures keep it.
        history.Clear();
        return fail("recorded level save not found | " + place);
    }
    const LevelData* catalogue = Catalogue();
    const LevelData::BookData* config = catalogue ? catalogue->GetBookDataByGUID(history.bookGUID) : nullptr;
    int index = history.levelIndex;
    // A recorded index is used as it is. Only a negative one is looked up by guid in the
    // catalogue, and it stays -1 if the level isn't found.
    if (index < 0 && config) {
        const auto found = std::ranges::find(config->levels, history.levelGUID, &LevelData::BookData::Level::guid);
        index = found == config->levels.end() ? -1 : int(found - config->levels.begin());
    }
    if (index < 0) return fail("failed to resolve recorded level index | " + place);
    // Used only for the log summary. With neither a recorded count nor a catalogue book it is 0,
    // which makes wasLastLevelInBook false.
    const int count = history.bookLevelCount > 0 ? history.bookLevelCount : config ? int(config->levels.size()) : 0;

    // These fields return to their starting values, while energyPaid is left as saved.
    level->currentStage = 0;
    level->completed = false;
    level->placedID.clear();
    level->accumulatedPlaySeconds = 0;
    level->firstCompletionTime = 0;
    // Only ever moves the book back: from 10 to 9 for index 9, while a book already at 3 stays
    // there.
    book.currentLevel = std::min(book.currentLevel, index);
    // Built before the history is cleared, because history refers to the live record and its guids
    // would be empty afterwards.
    const std::string summary =
        fmt::format("book: {}, level: {}, index: {}, wasLastLevelInBook: {}, newCurrentLevel: {}", history.bookGUID,
                    history.levelGUID, index, count > 0 && count == index + 1, book.currentLevel);
    history.Clear();
    SaveManager::SaveGame();
    engine::log::Info("[Cheat] ResetLastCompletedLevel - {}, reloading", summary);
    ReloadGame();
}

}  // namespace Pemblenook
