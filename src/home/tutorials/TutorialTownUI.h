#pragma once

#include <string>

#include "engine/core/Resettable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "home/tutorials/LessonTips.h"
#include "shell/content/IsoFurnitureData.h"

class IsometricShopManager;

/// The lesson that leads from the main menu into the town, into Pemble's house, through a first piece of furniture
/// to the furniture shop and its free random piece. The menu, the town and each room hold their own component with
/// the targets of their tips; progress is the save's flags, so a broken-off lesson resumes at its first unfinished
/// tip. While a step runs it raises gates that the town, the room, its camera, the bag and the shop read: a gated
/// control does nothing.
class TutorialTownUI : public LessonTips {
public:
    using FurnitureType = IsoFurnitureData::Data::FurnitureType;

    static constexpr float kBagDelay = 0.1f, kHandPause = 0.1f;

    /// The newest component; when it goes, the one that remains.
    static inline engine::Ref<TutorialTownUI> instance;

    engine::Ref<ui::RectTransform> townUI, pembleHouseUI;
    engine::Sprite townUISprite, pembleHouseSprite;
    /// The house's interior, entered from the house tip.
    std::string pembleHomeSceneName;
    /// The piece granted in the room step, and the bag tab that shows it.
    std::string tutorialBedGuid;
    FurnitureType tutorialBedFilterType = FurnitureType::Surface;

    /// The hand of the room step, travelling from A (the bag) to B (the room), again and again.
    engine::Ref<ui::RectTransform> tutorialHand, handPointA, handPointB;
    engine::Ref<ui::CanvasGroup> tutorialHandCanvasGroup;
    float handMoveDuration = 0.7f, handFadeDuration = 0.2f, handHoldDuration = 0.15f;

    /// Without a target of their own, the shop tip points at the room's shop button and the random-piece tip at
    /// the shop's random piece.
    engine::Ref<ui::RectTransform> shopSpotlightTarget, randomSpotlightTarget;
    engine::Sprite shopSprite, randomSprite;

    // The gates. They live as long as the game part, and a scene change leaves them as they are.
    /// The house tip is up: the town map does not go back to the menu.
    static bool IsTownHomeTutorialActive() { return isTownHomeTutorialActive_; }
    /// The room step or the shop tip runs: the room's buttons, the bag's tabs and the camera do nothing.
    static bool IsRoomTutorialActive() { return isRoomTutorialActive_; }
    /// A piece has been placed and the shop tip is due: the room takes no touch and the bag gives no piece.
    static bool IsIsoInteractionLocked() { return isIsoInteractionLocked_; }
    /// The random-piece tip holds the shop open: its tabs, close and currency buttons do nothing.
    static bool IsShopTutorialActive() { return isShopTutorialActive_; }
    static bool IsAnyGateRaised();
    /// A new boot of the game part starts with every gate down.
    static void ClearGates();

    /// The town tip, from the main menu's check, which raises the input lock for it.
    void Setup();
    /// The house tip, once the town has come in from the main menu.
    void SetupHome();
    /// The room step, once a room has loaded its layout.
    void SetupRoom();
    /// The shop tip, from the room step's end or a room's start.
    void SetupIsoShop();
    /// The random-piece tip, from the furniture shop once it has opened.
    void SetupIsoRandom(IsometricShopManager* shopManager);

private:
    void Awake() override { instance = this; }
    void OnDestroy() override;

    // The town and the house.
    void ShowTownTooltip();
    void CompleteTutorialTown();
    void ShowPembleHouseTooltip();
    void CompleteTutorialTownHome();
    /// Empties what an earlier try at the rooms left; pieces that were paid for stay in the bag.
    static void ClearIsoProgress();

    // The room.
    void StartIsoRoomTutorial();
    void GiveBed();
    void ShowBedLoot();
    void ShowIsoRoomDragTooltip();
    void SetupBagForTutorial();
    void OnPlacementFailed();
    void OnFurniturePlaced();
    void CompleteIsoRoomTutorial();

    // The shop and its random piece.
    void ShowIsoShopTooltip();
    void CompleteIsoShopTutorial();
    void ShowIsoRandomTooltip();
    void CompleteIsoRandomTutorial();
    void OnRandomLootComplete();
    /// A tip that cannot show: its gates and the lock go down, and the lesson waits for its next entry.
    void AbandonTip();
    /// The same in a room, where the lock is the transition's and stays as it is.
    void AbandonRoomTip();

    // The hand.
    void StartHandLoop();
    void StopHandLoop();
    void RunHandCycle();
    void MoveHand(float t);
    void FadeHand(float from, float to, std::function<void()> next);

    bool _handLooping = false;
    engine::Ref<IsometricShopManager> _shopManagerRef;

    static inline engine::Resettable<bool> isTownHomeTutorialActive_{false}, isRoomTutorialActive_{false},
        isIsoInteractionLocked_{false}, isShopTutorialActive_{false};
};
