// The wiring of the book menu, its carousel and the play button.

#include "shell/menu/BookManager.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Layout.h"
#include "shell/audio/AudioManager.h"
#include "shell/boot/QuobStudio.h"
#include "shell/hub/GameManager.h"
#include "shell/menu/BookProgress.h"
#include "shell/navigation/IconTransition.h"
#include "shell/popups/Buttons.h"
#include "shell/text/LocalisationController.h"
#include "story/flow/StoryModeManager.h"

namespace {

using engine::log::Info;
using engine::log::Warning;

// Positions of the entries in `uiText`, as handed to `TextAt`; they must keep the order of that
// list.
enum PlayText : size_t { kCostText, kLevelText, kPlayText };

constexpr std::string_view kAllCleared = "Player has already cleared all the levels";

void Write(ui::Text& box, std::string_view text) { LocalisationController::Apply(box.SetText(text)); }

}  // namespace

void BookManager::Initialize() {
    SetOnClick(replayStoryButton, this, [this] { SelectGameMode(0); });
    SetOnClick(timeTrialButton, this, [this] { SelectGameMode(1); });
    SetOnClick(searchStickerButton, this, [this] { SelectGameMode(2); });
    SetOnClick(hideSelectorButton, this, [this] { HideGameModeSelector(); });
    SetOnClick(playButton, this, [this] { GoToPlay(); });
    // The id is copied into the handler, so a press uses the id the group had when it was wired.
    // Empty entries of the list are skipped.
    for (const auto& group : allBookGroup)
        if (group) SetOnClick(group->button, this, [this, guid = group->guid] { OnBookPressed(guid); });

    // The buttons above are wired even when there is no carousel.
    if (!simpleScrollSnap) return;
    // Each handler is removed before it is added, so a repeated call does not leave two of them
    // answering one event.
    simpleScrollSnap->onPanelSelected.Remove(this);
    simpleScrollSnap->onPanelSelected.Add(this, [this](int) { OnBookSwitch(); });
    simpleScrollSnap->onPanelCentered.Remove(this);
    simpleScrollSnap->onPanelCentered.Add(this, [this](int) { OnCentered(); });
}

const LevelData* BookManager::Catalogue() { return GameManager::instance ? GameManager::instance->levelData : nullptr; }

const LevelData::BookData* BookManager::FindBook(std::string_view guid) {
    return Catalogue() ? Catalogue()->GetBookDataByGUID(guid) : nullptr;
}

// With no energy left this asks the hub, so `GameManager::instance` must exist by then.
bool BookManager::HasEnergy() { return SaveManager::data->energy > 0 || GameManager::instance->HasInfiniteEnergy(); }

void BookManager::OpenLevel(const std::string& scene, engine::Action onLoaded) {
    IconTransition::instance->SceneTransition(scene, Pemblenook::QuobStudio::Instance->mainScene, std::move(onLoaded));
}

// The checks run in a fixed order: transition lock, cleared book, energy, then the order of the
// books. A player without energy is therefore sent to the shop before hearing that the book is
// locked.
void BookManager::GoToPlay() {
    if (IconTransition::IsLocked()) return;
    AudioManager::PlaySFX("select");

    const std::string guid = SaveManager::data->selectedBookGUID;
    const Book* book = FindBook(guid);
    const SaveManager::BookData* record = SaveManager::GetBookData(guid);
    if (IsBookFullyCleared(book, record)) return Info(kAllCleared);

    const bool hasLevels = book && record && !book->levels.empty();
    const Book::Level* level = hasLevels ? &book->levels[CurrentLevelIndex(*book, *record)] : nullptr;
    // A level that already has a record was paid for when the record was made, so it can be
    // resumed with 0 energy.
    const bool isResuming = level && SaveManager::GetLevelData(guid, level->guid);
    if (!isResuming && !HasEnergy()) {
        Info("Not enough energy and player has not entered the level yet");
        return GameManager::instance->GoToCurrencyShop();
    }
    // An id without a book is refused here, so `book` is not null in the lines below.
    if (!Admits(guid)) return;

    Info("Entering Level");
    // Only the pop: the level takes the point when it makes its record.
    if (!GameManager::instance->HasInfiniteEnergy()) GameManager::instance->ShowDeductEnergy(playButton->Rectangle());
    if (!level) return Warning("[BookManager] Book {} has no levels configured.", book->name.Get());
    OpenLevel(level->sceneReference, {this, StoryModeManager::StartGuessPlay});
}

// With no selection the controls stay as they are; with an id that has no book, only the play
// button is hidden.
void BookManager::UpdatePlayButton() {
    const std::string& guid = SaveManager::data->selectedBookGUID;
    if (guid.empty()) return;
    const Book* book = FindBook(guid);
    if (!book) return playButtonObject->SetActive(false);

    const SaveManager::BookData* record = SaveManager::GetBookData(guid);
    const bool isCleared = IsBookFullyCleared(book, record);
    // The "stay tuned" object and the play button with its bar replace each other, so all three
    // are switched together.
    stayTunedObject->SetActive(isCleared);
    playButtonObject->SetActive(!isCleared);
    fillObject->SetActive(!isCleared);
    // An empty book with a record also counts as cleared and stops here, so the index below refers
    // to a real level.
    if (isCleared) return Info(kAllCleared);
    ShowCurrentLevel(*book, CurrentLevelIndex(*book, *record));
}

void BookManager::ShowCurrentLevel(const Book& book, size_t index) {
    const Book::Level& level = book.levels[index];
    const std::string levelLabel = TextAt(uiText, kLevelText, "Level {currentLevel}");
    Write(*playTMP, TextAt(uiText, kPlayText, "Play"));
    // The index starts at 0 and the label at 1: index 4 reads "Level 5" with the default text.
    Write(*levelTMP, engine::ReplaceAll(levelLabel, "{currentLevel}", std::to_string(index + 1)));
    Info("UpdatePlayButton — book: {} ({}), level index: {}, level: {}", book.name.Get(), book.guid, index,
         level.name.Get());

    const SaveManager::LevelData* record = SaveManager::GetLevelData(book.guid, level.guid);
    // A level never entered shows its cost on a full bar in `noFillColor`. Once it has a record
    // the bar shows progress instead: 3 of 12 pieces give 0.25 and "25%".
    if (!record) return ShowFill(TextAt(uiText, kCostText, "Cost 1 Energy"), 1, noFillColor);
    const float ratio = ProgressRatio(level, *record);
    ShowFill(PercentText(ratio), ratio, fillColor);
}

void BookManager::ShowFill(std::string_view text, float amount, engine::Color tint) {
    Write(*fillTMP, text);
    fillImage->fillAmount = amount;
    fillImage->color = tint;
}

// Groups whose book is not in the catalogue are left untouched. The title is written before the
// test for levels, so a book without levels still gets its name but keeps its picture.
void BookManager::UpdateAllBookSprite() {
    for (const auto& group : allBookGroup) {
        const Book* book = group ? FindBook(group->guid) : nullptr;
        if (!book) continue;
        Write(*group->bookTitleTMP, book->name.Get());
        if (book->levels.empty()) continue;
        group->bookImage->SetSprite(book->levels[CoverLevelIndex(*book, SaveManager::FindBookData(book->guid))].icon);
    }
}

void BookManager::UpdatePageSprite() {
    UpdateAllBookSprite();
    UpdatePlayButton();
    RenamePages();
}

// `FocusBookAndRefreshUI` calls this after the titles and covers are written and before
// `GoToPanel`, so the carousel moves over an up-to-date layout.
void BookManager::RefreshBookCarouselLayout() {
    ui::UpdateLayout();
    if (!simpleScrollSnap) return;
    if (simpleScrollSnap->viewport) ui::RebuildLayout(*simpleScrollSnap->viewport);
    if (simpleScrollSnap->content) ui::RebuildLayout(*simpleScrollSnap->content);
}

// A blank id keeps the current selection and does not move the carousel, but the covers and the
// play button are still redrawn.
void BookManager::FocusBookAndRefreshUI(const std::string& guid) {
    if (engine::IsBlank(guid)) {
        Warning("[BookManager] FocusBookAndRefreshUI failed because bookGUID is empty.");
        UpdateAllBookSprite();
    } else {
        SaveManager::data->selectedBookGUID = guid;
        UpdateAllBookSprite();
        RefreshBookCarouselLayout();
        if (simpleScrollSnap) simpleScrollSnap->GoToPanel(GetBookIndexByGUID(guid));
    }
    UpdatePlayButton();
}

// Hides the play button while a book between the first and the last is being selected;
// `OnCentered` brings it back through `UpdatePlayButton`. With 4 books in the catalogue, panels 1
// and 2 hide it, while 0 and 3 leave it as it is.
void BookManager::OnBookSwitch() {
    const int selected = simpleScrollSnap->SelectedPanel();
    if (selected != 0 && Catalogue() && selected + 1 < std::ssize(Catalogue()->books))
        playButtonObject->SetActive(false);
}

void BookManager::OnCentered() {
    const int index = simpleScrollSnap->CenteredPanel();
    const BookGroup* group = GetBookGroupByPanelIndex(index);
    // A panel without a group empties the selection, and `UpdatePlayButton` then changes nothing.
    const std::string guid = group ? group->guid : "";
    Info("OnCentered — index: {}, name: {}, guid: {}", index, group ? group->GetObject().name : "", guid);
    SaveManager::data->selectedBookGUID = guid;
    UpdatePlayButton();
}
