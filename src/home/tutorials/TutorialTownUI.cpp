// The lesson's gates, and its first two tips: the town button in the main menu and Pemble's house on the town map.

#include "home/tutorials/TutorialTownUI.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "home/town/TownController.h"
#include "home/tutorials/TutorialMasking.h"
#include "shell/hub/GameManager.h"
#include "shell/save/SaveManager.h"

// A new gate has to be added here and in ClearGates, or it goes unnoticed here and stays raised
// after a tip is abandoned.
bool TutorialTownUI::IsAnyGateRaised() {
    return isTownHomeTutorialActive_ || isRoomTutorialActive_ || isIsoInteractionLocked_ || isShopTutorialActive_;
}

void TutorialTownUI::ClearGates() {
    isTownHomeTutorialActive_ = isRoomTutorialActive_ = isIsoInteractionLocked_ = isShopTutorialActive_ = false;
}

// Only the current instance hands over; an older component can go without effect. The search may
// still find the one being destroyed, hence the test against this. With several others left, the
// last one found takes over.
void TutorialTownUI::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    for (TutorialTownUI* other : engine::FindComponents<TutorialTownUI>(true))
        if (other != this) instance = other;
}

void TutorialTownUI::AbandonTip() {
    ClearGates();
    Finish();
}

void TutorialTownUI::AbandonRoomTip() {
    ClearGates();
    End();
}

void TutorialTownUI::Setup() {
    // Finish is called even with nothing to show, because the caller has already raised the input
    // lock.
    if (SaveManager::data->tutorialTown || !Spotlight()) return Finish();
    ScheduleTip([this] { ShowTownTooltip(); });
}

void TutorialTownUI::ShowTownTooltip() {
    engine::log::Info("[TutorialTownUI] Step 1: ShowTownTooltip");
    SendStep("Onboarding_TownTip_Shown", 10);
    ShowCanvas(0);
    // A missing town button needs no test of its own: MaskTargetOnCanvas returns false for a
    // missing part, and the tip is abandoned.
    if (!Spotlight() || !Spotlight()->MaskTargetOnCanvas(townUI.Get(), &townUISprite, false, true,
                                                         {this, [this] { CompleteTutorialTown(); }}))
        AbandonTip();
}

/// The lock goes first: the way to the town refuses while it is raised.
void TutorialTownUI::CompleteTutorialTown() {
    engine::log::Info("[TutorialTownUI] Step 1: CompleteTutorialTown");
    SendStep("Onboarding_Town_Done", 11);
    Store(SaveManager::data->tutorialTown);
    Finish();
    if (GameManager::instance) GameManager::instance->GoToTownFromMain();
}

// Changes the save data in memory only; SetupHome and GiveBed write it out themselves. The bed
// flag is not touched here.
void TutorialTownUI::ClearIsoProgress() {
    SaveManager::Data& save = SaveManager::data;
    // The cash shop opens before the town does: what its packs put into the bag is the player's to keep.
    if (!save.premiumData.hasMegaStickerPack) save.furnitureBag.clear();
    save.furnitureShopTabs.clear();
    save.roomLayouts.clear();
}

void TutorialTownUI::SetupHome() {
    SaveManager::Data& save = SaveManager::data;
    engine::log::Info("[TutorialTownUI] Step 2: SetupHome called, tutorialTownHome={}",
                      engine::BoolText(save.tutorialTownHome));
    if (save.tutorialTownHome) return;
    if (!save.tutorialIsoRoom) {
        engine::log::Info("[TutorialTownUI] Step 2: Pre-staging iso save data for clean slate");
        ClearIsoProgress();
        // Goes together with the emptied bag: with the flag left set, StartIsoRoomTutorial would
        // skip the grant and the player would have no bed to drag.
        save.tutorialBedGiven = false;
        SaveManager::SaveGame();
    }
    // Tested before the lock is raised, so returning here leaves nothing to undo.
    if (!Spotlight()) return engine::log::Warning("[TutorialTownUI] Step 2: TutorialMasking.instance is null");
    RaiseInputLock();
    ScheduleTip([this] { ShowPembleHouseTooltip(); });
}

void TutorialTownUI::ShowPembleHouseTooltip() {
    engine::log::Info("[TutorialTownUI] Step 2: ShowPembleHouseTooltip");
    SendStep("Onboarding_HouseTip_Shown", 12);
    isTownHomeTutorialActive_ = true;
    ShowCanvas(1);
    if (!Spotlight() || !Spotlight()->MaskTargetOnCanvas(pembleHouseUI.Get(), &pembleHouseSprite, false, true,
                                                         {this, [this] { CompleteTutorialTownHome(); }}))
        AbandonTip();
}

// The flag is stored before the trip because SetupRoom in the house does nothing without it. The
// step counts as done even when the trip cannot start; then only a warning is logged.
void TutorialTownUI::CompleteTutorialTownHome() {
    engine::log::Info("[TutorialTownUI] Step 2: CompleteTutorialTownHome, pembleHomeSceneName={}", pembleHomeSceneName);
    SendStep("Onboarding_House_Done", 13);
    isTownHomeTutorialActive_ = false;
    Store(SaveManager::data->tutorialTownHome);
    // Releases the tip before GoToHome is called, as the gate was lowered above.
    Finish();
    TownController* town = TownController::instance.Get();
    if (pembleHomeSceneName.empty() || !town)
        return engine::log::Warning(
            "[TutorialTownUI] Step 2: Cannot navigate — pembleHomeSceneName='{}', "
            "TownController.instance={}",
            pembleHomeSceneName, town ? town->GetObject().name : "");
    engine::log::Info("[TutorialTownUI] Step 2: Navigating to {}", pembleHomeSceneName);
    town->GoToHome(pembleHomeSceneName);
}
