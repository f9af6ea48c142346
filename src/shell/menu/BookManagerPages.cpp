// A book's level pages, and the selector that plays one of its levels again.

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "shell/audio/AudioManager.h"
#include "shell/hub/GameManager.h"
#include "shell/menu/BookManager.h"
#include "shell/menu/BookProgress.h"
#include "shell/menu/ModeStars.h"
#include "shell/navigation/IconTransition.h"
#include "shell/popups/Buttons.h"
#include "shell/text/LocalisationController.h"
#include "story/flow/StoryModeManager.h"

namespace {

using engine::BoolText;
using engine::IsBlank;
using engine::log::Info;
using engine::log::Warning;

// How long the selector stays active after "Close" starts to play; a shorter time could cut that
// animation off.
constexpr float kSelectorHideSeconds = 0.25f;
// The position is the mode's index, which `EnterMode` also casts to `StoryController::GameMode`,
// so the two orders must agree.
constexpr const char* kModeNames[] = {"Replay", "TimeTrial", "HiddenObject"};

bool IsMode(int index) { return index >= 0 && index < std::ssize(kModeNames); }

}  // namespace

void BookManager::OnBookPressed(const std::string& guid, int index) {
    Info("OnBookPressed, index: {}, guid: {}", index, guid);
    // While the pages are showing, a press on a book behind them is dropped without a sound.
    if (bookLevels->GetObject().ActiveSelf()) return;
    AudioManager::PlaySFX("select");
    if (IconTransition::IsLocked()) return;
    if (IsBlank(guid))
        return Warning("[BookManager] OnBookPressed failed because no book GUID could be resolved for index {}.",
                       index);
    if (!FindBook(guid)) return Warning("[BookManager] OnBookPressed could not find LevelData for guid {}.", guid);
    if (!Admits(guid)) return;

    // The selection changes only after the book is admitted, so a refused press leaves the play
    // button's book alone.
    SaveManager::data->selectedBookGUID = guid;
    // The id is copied into the callback, because the transition runs it after this method's
    // arguments are gone.
    IconTransition::instance->Setup({this, [this, guid] { LoadPageUI(guid); }});
    IconTransition::instance->BeginTransition();
}

// The views are switched and the old pages removed before the id is checked, so a failed lookup
// leaves an empty page view rather than another book's pages.
void BookManager::LoadPageUI(const std::string& guid) {
    allBooks->GetObject().SetActive(false);
    bookLevels->GetObject().SetActive(true);
    DestroyPages();

    if (IsBlank(guid)) return Warning("[BookManager] LoadPageUI failed because bookGUID is empty.");
    openBook_ = FindBook(guid);
    if (!openBook_) return Warning("[BookManager] LoadPageUI could not find LevelData for guid {}.", guid);
    // Pages are added in the order of the levels; `RenamePages` relies on equal positions in both
    // lists.
    for (const Book::Level& level : openBook_->levels) AddPage(*openBook_, level);
    bookPageContent->SetAnchoredPosition({0, 0});
}

void BookManager::AddPage(const Book& book, const Book::Level& level) {
    BookPageGroup& page = *engine::Instantiate(bookPageTemplate, &bookPageContent->GetObject()).Get<BookPageGroup>();
    // The handler keeps references to the book and the level, which live in the catalogue. The
    // catalogue must not be replaced or resized while these pages exist.
    SetOnClick(page.button, this, [this, &book, &level] {
        AudioManager::PlaySFX("select");
        // Set before the selector opens, because the selector looks at it to choose the stars and
        // `SelectGameMode` takes the scene from it.
        selectedStageName = level.sceneReference;
        ShowGameModeSelector(book.guid, level.guid);
    });

    const SaveManager::LevelData* record = SaveManager::GetLevelData(book.guid, level.guid);
    const float ratio = record ? ProgressRatio(level, *record) : 0;
    if (record) Info("stage: {0}, amount: {1}, {2}:{1}", level.name.Get(), ratio, PiecesToPlace(level));
    page.Setup(record, level.name.Get(), level.icon, ratio);
    bookPageList.emplace_back(page);
}

/// The settings can be opened over the pages.
void BookManager::RenamePages() {
    // `UpdatePageSprite` also runs while no book is open, and then there is nothing to rename.
    if (!openBook_) return;
    for (size_t i = 0; i < std::min(bookPageList.size(), openBook_->levels.size()); ++i)
        LocalisationController::Apply(bookPageList[i]->nameTMP->SetText(openBook_->levels[i].name.Get()));
}

void BookManager::DestroyPages() {
    // The list is emptied before the first page is destroyed, so it never holds a page that is
    // already being removed. `openBook_` is cleared along with it, which also stops `RenamePages`.
    for (const auto& page : std::exchange(bookPageList, {}))
        if (page) page->GetObject().Destroy();
    openBook_ = nullptr;
}

void BookManager::ClearPageUI() {
    DestroyPages();
    bookLevels->GetObject().SetActive(false);
}

// Blocks while the book lesson is ready but not done, unless the one-time pass was given.
bool BookManager::ShouldBlockGameModeSelector() const {
    const SaveManager::Data& save = *SaveManager::data;
    return save.tutorialBookReady && !save.tutorialBook && !allowNextGameModeSelectorOpenForTutorial;
}

void BookManager::ShowGameModeSelector(const std::string& bookGUID, const std::string& levelGUID) {
    if (ShouldBlockGameModeSelector())
        return Info("[BookManager] Game mode selector blocked until tutorialBook is completed.");
    // The pass is used up only when the selector really opens, so a blocked attempt does not spend
    // it.
    allowNextGameModeSelectorOpenForTutorial = false;

    AudioManager::PlaySFX("select");
    // Reopening within the 0.25 seconds must cancel the earlier hide, or it would switch off the
    // selector just opened.
    if (pendingSelectorHide_) pendingSelectorHide_->Cancel();
    gameModeSelector->SetActive(true);
    gameModeSelectorAnimator->Play("Play");

    const ModeStars stars{*replayStar, *timeTrialStar, *searchStar};
    if (IsBlank(selectedStageName)) return stars.Show(false, nullptr, starSprite);
    const SaveManager::LevelData* record = SaveManager::GetLevelData(bookGUID, levelGUID);
    // A record alone is not enough: a level that was entered but not completed shows its stars as
    // not done.
    const bool isDone = record && record->completed;
    Info("ShowGameModeSelector, selectedStageName: {}, levelSaves: {}, completed: {}", selectedStageName,
         BoolText(record != nullptr), BoolText(isDone));
    stars.Show(isDone, record, starSprite);
}

void BookManager::HideGameModeSelector() {
    // While a hide is pending, further presses do not repeat the sound, the animation or the
    // timer.
    if (pendingSelectorHide_) return;
    AudioManager::PlaySFX("deselect");
    // With the name gone, a mode button pressed during the closing animation does nothing in
    // `SelectGameMode`.
    selectedStageName.clear();
    gameModeSelectorAnimator->Play("Close");
    pendingSelectorHide_ = After(kSelectorHideSeconds, [this] { gameModeSelector->SetActive(false); });
}

void BookManager::SelectGameMode(int index) {
    if (IsBlank(selectedStageName) || IconTransition::IsLocked()) return;
    // Nothing is taken here: these modes charge at their end.
    if (HasEnergy()) return OpenLevel(selectedStageName, {this, [this, index] { EnterMode(index); }});
    Info("Not enough energy — opening currency shop");
    GameManager::instance->GoToCurrencyShop();
}

// Runs once the level's scene has loaded. The menu is first put back to the carousel, with no
// pages and no selector, and then the story is started.
void BookManager::EnterMode(int index) {
    selectedStageName.clear();
    allBooks->GetObject().SetActive(true);
    ClearPageUI();
    gameModeSelector->SetActive(false);

    const std::string mode = IsMode(index) ? kModeNames[index] : "Unknown";
    if (GameManager::instance) GameManager::instance->SendAnalyticEvent("gamemode", "Mode_Enter", "mode:" + mode);
    if (!StoryModeManager::instance) return;
    // An index outside the three modes is reported as "Unknown" and skips the mode setup, but the
    // stage is still resumed.
    if (IsMode(index)) StoryModeManager::instance->InitializeStoryMode(StoryController::GameMode(index));
    StoryModeManager::instance->StageResume();
}
