// What progress in the first book opens: support ads, the town, and the lessons of the main menu.

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "home/tutorials/TutorialBookUI.h"
#include "home/tutorials/TutorialMainUI.h"
#include "home/tutorials/TutorialTownUI.h"
#include "shell/hub/GameManager.h"
#include "shell/navigation/IconTransition.h"
#include "shell/popups/Buttons.h"
#include "shell/popups/RequirementPopUp.h"
#include "shell/save/SaveManager.h"

namespace {

// Both thresholds are compared with the saved `currentLevel`, which the book menu uses as a
// zero-based level index: at 4 the fifth level is current.
constexpr int kLevelsBeforeAds = 2;
constexpr int kLevelsBeforeTown = 4;
constexpr engine::Color kGreyedOut{1, 1, 1, 0.5f};

bool OpensTown(const SaveManager::BookData& firstBook) { return firstBook.currentLevel >= kLevelsBeforeTown; }

}  // namespace

// Null both without a catalogue and with an empty one. `GetFirstBookGUID` turns that into "", so
// callers look up a record first and use the book only after one is found.
const LevelData::BookData* GameManager::FirstBook() const {
    return levelData && !levelData->books.empty() ? &levelData->books.front() : nullptr;
}

std::string GameManager::GetFirstBookGUID() const { return FirstBook() ? FirstBook()->guid : ""; }

void GameManager::WireTownButton() {
    const SaveManager::BookData* record = SaveManager::GetBookData(GetFirstBookGUID());
    if (!record) {
        townButton->targetGraphic->color = kGreyedOut;
        townButton->interactable = false;
        return;
    }
    engine::log::Info("Unlock City, bookData.currentLevel > 3: {}", engine::BoolText(OpensTown(*record)));
    // The flag is tested along with the threshold, so the save is written once, on the first
    // wiring after `currentLevel` reaches 2, and not each time the menu is wired.
    if (record->currentLevel >= kLevelsBeforeAds && !SaveManager::data->adsReady) {
        SaveManager::data->adsReady = true;
        SaveManager::SaveGame();
    }
    // A press does something on both sides of the threshold: at 3 it explains the lock, at 4 it
    // goes to the town.
    if (OpensTown(*record))
        SetOnClick(townButton, this, [this] { GoToTownFromMain(); });
    else
        SetOnClick(townButton, this, [this] { ExplainTownLock(); });
}

// Needs a first book with at least four levels. The level named is at index 3, the fourth, which
// is the last one before the threshold of 4.
void GameManager::ExplainTownLock() {
    const LevelData::BookData& book = *FirstBook();
    requirementPopUp->SetupRequirement(book.name, book.levels.at(kLevelsBeforeTown - 1).name);
    requirementPopUp->Open();
}

/// At most one lesson begins. Each holds the input lock that is raised for it, and releases it when it ends or finds
/// nothing to show.
void GameManager::CheckTutorialOnMainMenu() {
    // The energy lesson comes before the others. While it is not done the method returns here even
    // if its UI is absent, so no later lesson can overtake it.
    if (!SaveManager::data->tutorialEnergy) {
        if (!TutorialMainUI::instance) return;
        // The lock goes up before `Setup`, because `Setup` may release it at once when it finds
        // nothing to show; raised afterwards, it would stay up.
        IconTransition::instance->isLoading = true;
        return TutorialMainUI::instance->Setup();
    }
    // This test includes the presence of the town UI, so without that UI the check goes on to the
    // book lesson.
    if (IsTownLessonDue()) {
        IconTransition::instance->isLoading = true;
        return TutorialTownUI::instance->Setup();
    }
    // Once nothing else is due, the end of the first book opens the lesson of the book menu.
    TryMarkBookTutorialReadyAtEndOfBook1();
    if (!ShouldPrioritizeBookTutorialOnMainMenu() || !TutorialBookUI::instance) return;
    IconTransition::instance->isLoading = true;
    TutorialBookUI::instance->Setup();
}

bool GameManager::IsTownLessonDue() const {
    const SaveManager::BookData* record = SaveManager::GetBookData(GetFirstBookGUID());
    return !SaveManager::data->tutorialTown && record && OpensTown(*record) && TutorialTownUI::instance;
}

// The lesson is pending from the moment the end of the first book is recorded until the lesson
// itself is marked as done.
bool GameManager::ShouldPrioritizeBookTutorialOnMainMenu() const {
    return SaveManager::data->tutorialBookReady && !SaveManager::data->tutorialBook;
}

// Although const, this changes the selection in the save data while the book lesson is pending, so
// the menu opens on the first book. It does not write the save, and with no first book the
// selection stays.
std::string GameManager::GetMainMenuFocusBookGUID() const {
    if (ShouldPrioritizeBookTutorialOnMainMenu() && !GetFirstBookGUID().empty())
        SaveManager::data->selectedBookGUID = GetFirstBookGUID();
    return SaveManager::data->selectedBookGUID;
}

// Both conditions must hold, while `IsBookFullyCleared` accepts either one. With 10 levels,
// `currentLevel` must be at least 10 and the record must also count as played through for 10.
bool GameManager::IsBookTutorialReadyAtEndOfBook1() const {
    const SaveManager::BookData* record = SaveManager::GetBookData(GetFirstBookGUID());
    if (!record) return false;
    const size_t levelCount = FirstBook()->levels.size();
    // The comparison respects the sign: a plain `>=` against a `size_t` would turn a negative
    // `currentLevel` into a huge number and pass.
    return std::cmp_greater_equal(record->currentLevel, levelCount) && record->HasPlayedThrough(levelCount);
}

void GameManager::TryMarkBookTutorialReadyAtEndOfBook1() {
    // Once set, the flag ends the method here, so the save and the log line happen a single time.
    if (SaveManager::data->tutorialBookReady || !IsBookTutorialReadyAtEndOfBook1()) return;
    SaveManager::data->tutorialBookReady = true;
    SaveManager::SaveGame();
    engine::log::Info("[GameManager] Book tutorial is now ready because Book 1 has no more levels.");
}
