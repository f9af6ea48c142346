#pragma once

#include <string>

#include "engine/core/Resettable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "shell/content/Catalogues.h"

namespace engine {
class Camera;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

class AdGold;
class AdGoldForced;
class AdHint;
class BookManager;
class EnergyEffectController;
class ExitPopUp;
class IsometricShopManager;
class LootController;
class RequirementPopUp;
class TownPurchasePopUp;
struct TownData;

/// The hub of the game: it holds the catalogues and the popups that every screen shares, loads the first scene, and
/// offers the currencies and the navigation. It lives until a long absence restarts the game part.
class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> instance;
    /// The first scene of this boot has loaded.
    static inline engine::Resettable<bool> isReady{false};
    static inline engine::Resettable<int> energyIntervalHour{3};

    const TownData* gameData = nullptr;
    const LevelData* levelData = nullptr;
    const CharacterData* characterData = nullptr;
    const FurnitureData* furnitureData = nullptr;
    const IsoFurnitureData* isoFurnitureData = nullptr;

    bool tabbedOut = false, isPaused = false;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<BookManager> bookManager;
    engine::Ref<IsometricShopManager> isometricShopManager;
    engine::Ref<RequirementPopUp> requirementPopUp;
    engine::Ref<TownPurchasePopUp> townPurchasePopUp;
    engine::Ref<ExitPopUp> exitPopUp;
    /// Makes a reward animation; see `NewLoot`.
    engine::Template lootController;
    /// When the application was last paused; negative before that.
    double awayOA = -1;
    engine::Ref<AdHint> adHint;
    engine::Ref<AdGold> adGold;
    engine::Ref<AdGoldForced> adGoldForced;

    int energyMaxCount = 5;
    engine::Ref<ui::Text> goldTMP, energyTMP, countdownTMP;
    engine::Ref<ui::Image> infiniteEnergyImage;
    engine::Ref<engine::Object> countDownObject;
    engine::Ref<EnergyEffectController> energyEffectController;
    engine::Ref<ui::Button> settingButton, cashShopButton, energyButton, currencyButton, townButton, pageBackButton;

    /// Wires the main menu, and opens or locks the town by the player's progress.
    void Initialize();
    void CheckAndStartTutorial();
    /// The one way to analytics for game events; the types are "story", "tutorial", "housing" and "gamemode".
    void SendAnalyticEvent(const std::string& eventType, const std::string& eventName, const std::string& eventParams);
    void CalculateScreenRegion(float gameplaySize, bool cacheCalculatedSize);
    /// Starts the store early, when the cash shop is there and has not started it.
    void PrewarmIAP();

    // The lessons of the main menu.
    void CheckTutorialOnMainMenu();
    std::string GetFirstBookGUID() const;
    bool ShouldPrioritizeBookTutorialOnMainMenu() const;
    /// The first book has opened the town, and the town lesson has not been done.
    bool IsTownLessonDue() const;
    std::string GetMainMenuFocusBookGUID() const;
    bool IsBookTutorialReadyAtEndOfBook1() const;
    void TryMarkBookTutorialReadyAtEndOfBook1();

    // Currencies. A spend takes from any balance above 0, so compare the balance with the price first.
    // A `position` is a point of `mainCam`'s world, where (0, 0) is the middle of the screen.
    LootController* AddGold(int amount, bool save);
    void DeductGold(int amount, bool save);
    void AddEnergy(int amount, bool save);
    void DeductEnergy(int amount, bool save, engine::Vec2 position = {0, 0});
    void AddAdSkip(int amount, bool save);
    void DeductAdSkip(int amount, bool save, engine::Vec2 position = {0, 0});
    /// The energy pop alone, at a point or on a control.
    void ShowDeductEnergy(engine::Vec2 position);
    void ShowDeductEnergy(const ui::RectTransform& control);
    bool HasInfiniteEnergy() const;
    void RefreshEnergyUIState();
    /// Regains the energy that is due, and returns how much that was.
    int UpdateEnergyTime();
    void UpdateEnergyTimeText();
    void UpdateGold();

    // Reward animations. Each destroys itself when it has played.
    /// One that has not been started: `NewLoot().ShowFurniture(icon, onComplete)`.
    LootController& NewLoot();
    LootController* SpawnGoldLoot(int amount);
    void SpawnEnergyLoot(int amount);
    void SpawnAdSkipTicketLoot(int amount);

    // Navigation. All but `GoToMain` and `OpenShop` do nothing while the input is locked.
    void GoToShop();
    void GoToCurrencyShop();
    void GoToSetting();
    /// The furniture shop.
    void OpenShop();
    /// From a book's level pages to the carousel.
    void GoBackMain();
    /// From a gameplay scene to the main menu.
    void GoToMain();
    void GoToTownFromMain();
    void GoBackToMainFromTown();
    /// From an interior to the town.
    void GoToTownRoomScene(const std::string& unloadScene);
    void GoToHome(const std::string& homeScene);
    /// Closes the topmost thing that is open, or else asks whether to quit.
    void BackButtonFunction();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool hasPaused) override;

    engine::Routine LoadMainMenuCo();
    engine::Routine LoadTutorialSceneCo();
    void WireTownButton();
    void ExplainTownLock();
    const LevelData::BookData* FirstBook() const;
    /// Regains the energy that is due, and shows what came back once the player can see it.
    void RegainEnergy();
    engine::Routine ShowRegainedEnergy(int gain);

    void FocusBook(const std::string& guid);
    void ChooseBookToReturnTo();
    void ShowCarousel();
    void ResetMenu();
};
