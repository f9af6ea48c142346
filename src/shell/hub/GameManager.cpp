// The hub's own life: waking, the first scene, each frame, and the return from the background.

#include "shell/hub/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "home/tutorials/TutorialTownUI.h"
#include "services/analytics/VMAnalyticsAdapter.h"
#include "services/shop/IAPManager.h"
#include "shell/audio/MusicManager.h"
#include "shell/boot/QuobStudio.h"
#include "shell/hub/Absence.h"
#include "shell/hub/Helpers.h"
#include "shell/menu/BookManager.h"
#include "shell/popups/Buttons.h"
#include "shell/save/SaveManager.h"
#include "story/flow/StoryModeManager.h"

using Pemblenook::QuobStudio;

void GameManager::Awake() {
    // Set before the calls below, so that code they reach can already find the hub.
    instance = this;
    // A gate that a lesson left raised when the game part last stopped would leave its controls dead.
    TutorialTownUI::ClearGates();
    Initialize();
    RegainEnergy();
    UpdateGold();
    Helpers::isPhoneSize = !Helpers::IsTablet();
    CheckAndStartTutorial();
}

void GameManager::Start() {
    bookManager->UpdatePageSprite();
    PrewarmIAP();
}

// Starts purchasing only when the manager exists and is not yet initialized; the other two cases
// just log and return, so a repeated call after initialization does nothing.
void GameManager::PrewarmIAP() {
    if (!IAPManager::instance)
        return engine::log::Info("[GameManager] PrewarmIAP skipped: IAPManager.instance is null.");
    if (IAPManager::instance->IsInitialized())
        return engine::log::Info("[GameManager] PrewarmIAP skipped: IAP already initialized.");
    engine::log::Info("[GameManager] PrewarmIAP: initializing IAP at start.");
    IAPManager::instance->InitializePurchasing();
}

void GameManager::Update() {
    if (tabbedOut || isPaused) return;
    if (engine::Input().WasPressed(engine::Key::Back)) BackButtonFunction();
    // The countdown is visible only below the energy maximum, so this check also stops the timer
    // work when nothing is left to regain.
    if (countDownObject->ActiveInHierarchy()) UpdateEnergyTimeText();
}

void GameManager::OnApplicationPause(bool hasPaused) {
    tabbedOut = hasPaused;
    if (hasPaused) {
        awayOA = SaveManager::GetDateTimeNow();
        return;
    }
    // `awayOA` is -1 until the first pause, so a resume reported before any pause is ignored.
    if (awayOA < 0) return;
    // Four minutes away changes nothing, five regains energy, and fifteen or more loads the
    // loading scene in place of everything else.
    switch (ActionAfter(TimeSince(awayOA))) {
        case ReturnAction::Restart: engine::Scenes().Load(kLoadingScene, engine::LoadMode::Single); break;
        case ReturnAction::RegainEnergy: RegainEnergy(); break;
        case ReturnAction::Nothing: break;
    }
}

// Runs in `Awake` and again on each `GoToMain`, so whatever is added here must bear being
// repeated.
void GameManager::Initialize() {
    bookManager->Initialize();
    SetOnClick(cashShopButton, this, [this] { GoToShop(); });
    SetOnClick(settingButton, this, [this] { GoToSetting(); });
    SetOnClick(currencyButton, this, [this] { GoToCurrencyShop(); });
    SetOnClick(energyButton, this, [this] { GoToCurrencyShop(); });
    SetOnClick(pageBackButton, this, [this] { GoBackMain(); });
    WireTownButton();
}

void GameManager::CheckAndStartTutorial() {
    const bool hasPlayedFirstLevel = SaveManager::data->tutorialLevel;
    engine::log::Info("SaveManager.data.tutorialLevel: {}", engine::BoolText(hasPlayedFirstLevel));
    StartRoutine(hasPlayedFirstLevel ? LoadMainMenuCo() : LoadTutorialSceneCo());
}

engine::Routine GameManager::LoadMainMenuCo() {
    // Comes before the menu loads, so the menu opens with the day's allowances already restored.
    ApplyDailyReset();
    AWAIT(engine::Scenes().Load(QuobStudio::Instance->mainScene));
    // Raised only after the awaited load, which lets other code take it as a sign that the first
    // scene exists.
    isReady = true;
    MusicManager::Instance().PlayMainMenuMusic();
    AWAIT(engine::NextFrame());
    if (SaveManager::data->tutorialLevel) FocusBook(GetMainMenuFocusBookGUID());
    CheckTutorialOnMainMenu();
}

engine::Routine GameManager::LoadTutorialSceneCo() {
    // `at` throws when there is no book or no level, so the catalogue needs at least one of each.
    const std::string scene = levelData->books.at(0).levels.at(0).sceneReference;
    // The book menu stays visible only if the first level plays in the main scene itself.
    bookManager->mainObject->SetActive(scene == QuobStudio::Instance->mainScene);
    AWAIT(engine::Scenes().Load(scene));
    StoryModeManager::StartGuessPlay();
    isReady = true;
}

void GameManager::SendAnalyticEvent(const std::string& eventType, const std::string& eventName,
                                    const std::string& eventParams) {
    engine::log::Info("[Analytics] eventType:{} | eventName:{} | eventParams:{}", eventType, eventName, eventParams);
    VMAnalyticsAdapter::SendEvent(
        eventType, AnalyticsData{{"eventType", eventType}, {"eventName", eventName}, {"eventParams", eventParams}});
}

void GameManager::CalculateScreenRegion(float gameplaySize, bool /*cacheCalculatedSize*/) {
    // At an aspect of 0.5, a size of 5 gives 5 * 0.64 / 0.5 = 6.4; a size of 10 gives 12.8, which
    // is held to 8.
    mainCam->orthographicSize = std::clamp(gameplaySize * 0.64f / engine::Screen().Aspect(), 5.0f, 8.0f);
}
