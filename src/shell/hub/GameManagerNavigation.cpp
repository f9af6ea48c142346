// The ways between the menu, the shops, the levels, the town and its interiors, and the back key.

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "home/room/IsoSelectionManager.h"
#include "home/shop/IsometricShopManager.h"
#include "home/town/TownController.h"
#include "home/town/TownPurchasePopUp.h"
#include "home/tutorials/LessonGuard.h"
#include "home/tutorials/TutorialTownUI.h"
#include "services/prompts/AdPopUps.h"
#include "services/prompts/AdsManager.h"
#include "services/shop/GrantedItemsPopUp.h"
#include "services/shop/IAPManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/MusicManager.h"
#include "shell/boot/QuobStudio.h"
#include "shell/hub/GameManager.h"
#include "shell/menu/BookManager.h"
#include "shell/navigation/IconTransition.h"
#include "shell/popups/Buttons.h"
#include "shell/popups/ExitPopUp.h"
#include "shell/popups/RequirementPopUp.h"
#include "shell/save/SaveManager.h"
#include "shell/settings/SettingsManager.h"
#include "story/flow/LevelController.h"

namespace {

/// A carousel that has just been shown needs a moment to lay itself out.
constexpr float kCarouselDelay = 0.1f;

const std::string& MainScene() { return Pemblenook::QuobStudio::Instance->mainScene; }
const std::string& TownScene() { return Pemblenook::QuobStudio::Instance->townScene; }
// Reads the scene from the running level, so it may be called only while a `LevelController`
// exists.
const std::string& GameplayScene() { return LevelController::instance->GetObject().GetScene().Name(); }

/// False while the input is locked; otherwise the player hears the tap.
bool AcceptTap(std::string_view logLine = {}) {
    // Checked first, so a refused tap leaves neither a sound nor a log line.
    if (IconTransition::IsLocked()) return false;
    if (!logLine.empty()) engine::log::Info(logLine);
    AudioManager::PlaySFX("select");
    return true;
}

void BehindCover(engine::Action action) {
    // The action has to be handed over before the transition that will run it begins.
    IconTransition::instance->Setup(std::move(action));
    IconTransition::instance->BeginTransition();
}

}  // namespace

void GameManager::GoToShop() {
    if (!AcceptTap("GoToShop")) return;
    BehindCover({this, [] {
                     // Looked up when the action runs, not at the tap; without a manager the
                     // transition still plays but no shop opens.
                     if (!IAPManager::instance) return;
                     IAPManager::instance->Open();
                     IAPManager::instance->PromoTab(false);
                 }});
}

void GameManager::GoToCurrencyShop() {
    if (!AcceptTap("GoToCurrencyShop")) return;
    BehindCover({this, [] {
                     if (!IAPManager::instance) return;
                     IAPManager::instance->Open();
                     IAPManager::instance->CurrencyTab(false);
                 }});
}

// Works as a toggle, so the same button closes the settings. It skips `AcceptTap` and therefore
// plays no "select" itself.
void GameManager::GoToSetting() {
    if (IconTransition::IsLocked()) return;
    if (IsShowing(SettingsManager::instance))
        SettingsManager::instance->OnClose();
    else
        SettingsManager::instance->OnOpen();
}

void GameManager::OpenShop() {
    if (!isometricShopManager) return;
    isometricShopManager->Open();
    // Set on every opening. The handler checks the lesson at the moment of the tap, so the button
    // works again as soon as the lesson ends.
    SetOnClick(isometricShopManager->closeButton, this, [this] {
        if (TutorialTownUI::IsShopTutorialActive()) return;
        isometricShopManager->Close();  // which sounds its "deselect"
    });
}

// Works in two stages: the transition's action swaps the pages for the carousel, and after the
// layout delay `settleCarousel` picks the panel. Focusing in the same step would meet a carousel
// that is not laid out yet.
void GameManager::GoBackMain() {
    if (!AcceptTap("GoBackMain")) return;
    const auto settleCarousel = [this] {
        FocusBook(SaveManager::data->selectedBookGUID);
        // Reads back the panel that is really centred. If the selected book has no panel,
        // `FocusBook` does nothing, and this makes the saved choice and the play button agree with
        // what is shown.
        const int centered = bookManager->simpleScrollSnap->CenteredPanel();
        SaveManager::data->selectedBookGUID = bookManager->GetBookGUIDByIndex(centered);
        bookManager->UpdatePlayButton();
    };
    const auto leavePages = [this, settleCarousel] {
        ShowCarousel();
        After(kCarouselDelay, settleCarousel);
    };
    BehindCover({this, leavePages});
}

void GameManager::GoToMain() {
    engine::log::Info("GoToMain");
    AudioManager::PlaySFX("select");
    MusicManager::Instance().PlayMainMenuMusic();
    // Repeated because the level just played may have changed whether the town is open.
    Initialize();
    // Must precede the button update and the later focus, since it may change the selected book.
    ChooseBookToReturnTo();
    bookManager->UpdatePlayButton();
    engine::log::Info("GoToMain");

    const auto showMenu = [this] {
        bookManager->mainObject->SetActive(true);
        After(kCarouselDelay, [this] {
            // Asks again for the book to focus, as a waiting lesson can call for another one than
            // the selected book; the button is then updated to match.
            FocusBook(GetMainMenuFocusBookGUID());
            bookManager->UpdatePlayButton();
        });
    };
    // The first name is the scene to enter, the second the one to leave. `GameplayScene` is
    // evaluated here, while the level still exists.
    IconTransition::instance->SceneTransition(MainScene(), GameplayScene(), {this, showMenu},
                                              {this, [this] { CheckTutorialOnMainMenu(); }});
}

void GameManager::GoToTownFromMain() {
    if (!AcceptTap("GoToTownFromMain")) return;
    SendAnalyticEvent("housing", "Town_Enter", "from:Main");
    const auto offerHouseTip = [] {
        // Offered on each visit until the save marks this lesson as done, and only if the lesson
        // object is present.
        if (!SaveManager::data->tutorialTownHome && TutorialTownUI::instance) TutorialTownUI::instance->SetupHome();
    };
    IconTransition::instance->SceneTransition(TownScene(), MainScene(), {this, [this] { ResetMenu(); }},
                                              {this, offerHouseTip});
}

void GameManager::GoBackToMainFromTown() {
    if (!AcceptTap()) return;
    SendAnalyticEvent("housing", "Town_Exit", "to:Main");
    IconTransition::instance->SceneTransition(MainScene(), TownScene(), {this, [this] { ResetMenu(); }},
                                              {this, [this] { CheckTutorialOnMainMenu(); }});
}

// The caller names the interior, because each home has its own scene while the town has just one.
void GameManager::GoToTownRoomScene(const std::string& unloadScene) {
    if (!AcceptTap("GoToTown")) return;
    SendAnalyticEvent("housing", "TownRoom_Exit", "to:Town");
    IconTransition::instance->SceneTransition(TownScene(), unloadScene);
}

void GameManager::GoToHome(const std::string& homeScene) {
    if (!AcceptTap("Entering Home")) return;
    SendAnalyticEvent("housing", "House_Enter", "from:Town");
    IconTransition::instance->SceneTransition(homeScene, TownScene());
}

void GameManager::BackButtonFunction() {
    // Each branch below returns, so one press closes one thing. The order runs from the topmost
    // layer down, and a new popup must be placed before whatever it can cover.
    if (IconTransition::IsLocked() || IsLessonHoldingInput()) return;
    // The ticket prompt opens over the offers, so it closes first.
    if (IsShowing(AdsManager::instance) && !AdsManager::instance->IsClosing())
        return AdsManager::instance->CloseAdPrompt();
    if (IsShowing(adGoldForced)) return adGoldForced->Close();
    if (IsShowing(adGold)) return adGold->Close();
    if (IsShowing(adHint)) return adHint->Close();
    // This popup belongs to the cash shop, so it is tested before the shop; the null check is
    // needed because the manager is dereferenced to reach it.
    if (IAPManager::instance && IsShowing(IAPManager::instance->isoFurniturePurchasePopUp))
        return IAPManager::instance->isoFurniturePurchasePopUp->OnCloseButtonPressed();
    if (IsShowing(IAPManager::instance)) return IAPManager::instance->Close();
    if (IsShowing(townPurchasePopUp)) return townPurchasePopUp->Close();
    if (IsShowing(requirementPopUp)) return requirementPopUp->Close();
    if (IsShowing(isometricShopManager)) return isometricShopManager->Close();
    if (IsShowing(SettingsManager::instance)) return SettingsManager::instance->OnClose();
    if (IsShowing(bookManager->gameModeSelector)) return bookManager->HideGameModeSelector();
    // The level pages are left through the same transition as with their own back button, not just
    // hidden.
    if (IsShowing(bookManager->bookLevels)) return GoBackMain();
    // With no panel open, the key leaves the present place: an interior leads to the town, and the
    // town to the menu.
    if (IsoSelectionManager::Instance)
        return GoToTownRoomScene(IsoSelectionManager::Instance->GetObject().GetScene().Name());
    if (TownController::instance) return GoBackToMainFromTown();
    if (exitPopUp) exitPopUp->Open();
}

/// After the last level of a book the menu moves on to the next, unless the first book's lesson is waiting.
void GameManager::ChooseBookToReturnTo() {
    // A reference into the save, so assigning to it changes the selection in memory; nothing here
    // writes it to storage.
    std::string& selected = SaveManager::data->selectedBookGUID;
    if (ShouldPrioritizeBookTutorialOnMainMenu()) {
        // Without a first book the old selection stays, rather than being replaced by an empty
        // one.
        if (GetFirstBookGUID().empty()) return;
        selected = GetFirstBookGUID();
        engine::log::Info(
            "[GameManager] GoToMain: keeping focus on Book 1 because the game mode selector tutorial is pending.");
        return;
    }
    const LevelData::BookData* book = levelData->GetBookDataByGUID(selected);
    // An unknown book, or one with levels still to play, remains selected.
    if (!book || !SaveManager::GetBookData(selected)->HasPlayedThrough(book->levels.size())) return;
    const int position = bookManager->GetConfiguredBookOrderIndexByGUID(selected);
    const std::string next = bookManager->GetConfiguredBookGUIDByOrderIndex(position + 1);
    // A book outside the configured order has a negative position, and -1 + 1 would wrongly pick
    // the entry at index 0. A blank GUID means there is no next book, so the finished one stays
    // selected.
    if (position < 0 || engine::IsBlank(next)) return;
    selected = next;
    engine::log::Info("GoToMain: book fully completed, advancing to next book at list index {}", position + 1);
}

void GameManager::FocusBook(const std::string& guid) {
    const int panel = bookManager->GetBookIndexByGUID(guid);
    // A negative index means the book has no panel, and the carousel then stays where it is.
    if (panel >= 0 && bookManager->simpleScrollSnap) bookManager->simpleScrollSnap->GoToPanel(panel);
}

void GameManager::ShowCarousel() {
    bookManager->allBooks->GetObject().SetActive(true);
    bookManager->ClearPageUI();
}

// Used on the way to the town and back, so the menu never reappears with level pages or the mode
// selector still open.
void GameManager::ResetMenu() {
    ShowCarousel();
    bookManager->gameModeSelector->SetActive(false);
}
