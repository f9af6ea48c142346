/*
 * Chains two spotlights by their presses: Setup checks the flags and schedules the energy tip, its
 * press shows the Play tip, and the press on that runs Complete, which saves the flag and enters
 * the level.
 */
#include "home/tutorials/TutorialMainUI.h"

#include "home/tutorials/TutorialMasking.h"
#include "shell/hub/GameManager.h"
#include "shell/menu/BookManager.h"
#include "shell/save/SaveManager.h"

void TutorialMainUI::Setup() {
    const SaveManager::Data& save = *SaveManager::data;
    if (!save.tutorialLevel || save.tutorialEnergy || !Spotlight()) return Finish();
    ScheduleTip([this] { ShowEnergyTip(); });
}

void TutorialMainUI::ShowEnergyTip() {
    SendStep("Onboarding_EnergyTip_Shown", 1);
    ShowCanvas(0);
    // hideMask is false because the action moves the spotlight on to the next control, and a Hide
    // after it would take that away.
    if (!Spotlight()->MaskTargetOnCanvas(energyUI.Get(), &energyUISprite, false, false,
                                         {this, [this] { ShowPlayTip(); }}))
        Finish();
}

void TutorialMainUI::ShowPlayTip() {
    SendStep("Onboarding_PlayTip_Shown", 2);
    ShowCanvas(1);
    if (!Spotlight()->MaskTargetOnCanvas(playUI.Get(), &playUISprite, false, true, {this, [this] { Complete(); }})) {
        // The energy tip left the spotlight up, and a failed call does not take it down.
        Spotlight()->Hide();
        Finish();
    }
}

/// The lock goes first: the Play button refuses while it is raised.
void TutorialMainUI::Complete() {
    SendStep("Onboarding_Energy_Done", 3);
    Store(SaveManager::data->tutorialEnergy);
    Finish();
    if (GameManager::instance) GameManager::instance->bookManager->GoToPlay();
}
