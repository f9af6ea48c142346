// Gold, energy and ad-skip tickets, with their counters and reward animations.

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/room/IsoSelectionManager.h"
#include "home/shop/IsometricShopManager.h"
#include "home/town/TownController.h"
#include "shell/boot/QuobStudio.h"
#include "shell/currency/Energy.h"
#include "shell/currency/EnergyEffectController.h"
#include "shell/currency/LootController.h"
#include "shell/hub/Absence.h"
#include "shell/hub/GameManager.h"
#include "shell/save/SaveRanges.h"

namespace {

// A reference to the live save: changes through it count at once in memory, but reach storage only
// with `SaveGame`.
SaveManager::Data& Save() { return SaveManager::data; }

// The change is 64 bits wide so that `Spend` can negate any int amount without overflow.
void Change(int& counter, int64_t change, bool save) {
    counter = SaturatedSum(counter, change);
    if (save) SaveManager::SaveGame();
}

void Spend(int& counter, int64_t amount, bool save) {
    // Tests the balance and not the price: 3 gold passes for a price of 5. At zero or below
    // nothing changes and nothing is saved, even with `save` set.
    if (counter > 0) Change(counter, -amount, save);
}

LootController& Play(LootController& loot, LootController::Type type, int amount) {
    loot.SetType(type);
    loot.SpawnParticle(amount);
    return loot;
}

}  // namespace

// The returned animation destroys itself after playing, so use the pointer at once and don't keep
// it.
LootController* GameManager::AddGold(int amount, bool save) {
    Change(Save().gold, amount, save);
    UpdateGold();
    engine::log::Info("<color=green>AddGold</color>, Amount: {}, gold: {}", amount, Save().gold);
    return SpawnGoldLoot(amount);
}

void GameManager::DeductGold(int amount, bool save) {
    Spend(Save().gold, amount, save);
    UpdateGold();
    engine::log::Info("<color=green>DeductGold</color>, Amount: {}, gold: {}", amount, Save().gold);
}

void GameManager::UpdateGold() {
    goldTMP->SetText(std::to_string(Save().gold));
    // The room, shop and town keep gold counters of their own, which are refreshed only while
    // their objects exist.
    if (isometricShopManager) isometricShopManager->UpdateGold();
    if (IsoSelectionManager::Instance) IsoSelectionManager::Instance->UpdateGold();
    if (TownController::instance) TownController::instance->UpdateGold();
}

void GameManager::AddAdSkip(int amount, bool save) {
    Change(Save().adsTicket, amount, save);
    SpawnAdSkipTicketLoot(amount);
    engine::log::Info("<color=green>AddAdSkip</color>, Amount: {}, adsTicket: {}", amount, Save().adsTicket);
}

void GameManager::DeductAdSkip(int amount, bool save, engine::Vec2 /*position*/) {
    Spend(Save().adsTicket, amount, save);
    engine::log::Info("<color=green>DeductAdSkip</color>, Amount: {}, adsTicket: {}", amount, Save().adsTicket);
}

void GameManager::AddEnergy(int amount, bool save) {
    // With the infinite pack the stored energy stays as it is: no change, no save and no
    // animation, just a refresh of the display.
    if (HasInfiniteEnergy()) {
        UpdateEnergyTime();
        return;
    }
    // Time spent at the maximum must not count toward regaining, so the interval starts afresh
    // from now.
    if (Save().energy >= energyMaxCount) Save().energyStartOA = SaveManager::GetDateTimeNow();
    Change(Save().energy, amount, save);
    UpdateEnergyTime();
    SpawnEnergyLoot(amount);
    engine::log::Info("<color=green>AddEnergy</color>, Amount: {}, energy: {}", amount, Save().energy);
}

void GameManager::DeductEnergy(int amount, bool save, engine::Vec2 position) {
    if (HasInfiniteEnergy()) {
        UpdateEnergyTime();
        return;
    }
    // Needs the balance from before the spend. The date must also be set before
    // `UpdateEnergyTime`, which would otherwise count the hours spent full and could hand the
    // energy straight back.
    if (LeavesMaximum(Save().energy, amount, energyMaxCount)) Save().energyStartOA = SaveManager::GetDateTimeNow();
    Spend(Save().energy, amount, save);
    UpdateEnergyTime();
    ShowDeductEnergy(position);
    engine::log::Info("<color=green>DeductEnergy</color>, Amount: {}, energy: {}", amount, Save().energy);
}

void GameManager::ShowDeductEnergy(engine::Vec2 position) { energyEffectController->Activate(position); }

void GameManager::ShowDeductEnergy(const ui::RectTransform& control) {
    // The effect is placed in world space, so the control's centre on the screen is converted
    // first.
    ShowDeductEnergy(mainCam->ScreenToWorldPoint(control.ScreenRect().Center()));
}

bool GameManager::HasInfiniteEnergy() const { return Save().premiumData.hasInfiniteEnergyPack; }

void GameManager::RefreshEnergyUIState() {
    if (energyTMP) energyTMP->GetObject().SetActive(!HasInfiniteEnergy());
    if (infiniteEnergyImage) infiniteEnergyImage->GetObject().SetActive(HasInfiniteEnergy());
}

// Safe to call often: without a due gain it only refreshes the display.
int GameManager::UpdateEnergyTime() {
    RefreshEnergyUIState();
    if (HasInfiniteEnergy()) {
        countDownObject->SetActive(false);
        return 0;
    }
    const auto due = Regenerate(Save().energy, energyMaxCount, TimeSince(Save().energyStartOA), energyIntervalHour);
    if (due.gain > 0) {
        // Moves the date by the time used and not to now, so a part interval is kept. If 7 hours
        // yield 2 energy and use 6 hours, the date ends up 1 hour ago and the next energy is 2
        // hours away at a 3-hour interval.
        Save().energyStartOA = (engine::DateTime::FromOADate(Save().energyStartOA) + due.timeUsed).ToOADate();
        // Saves after the date has moved, so the new balance and its date are written together;
        // otherwise the same hours could be paid out twice.
        Change(Save().energy, due.gain, true);
    }
    // Hiding this at the maximum also stops `Update` from calling `UpdateEnergyTimeText`.
    countDownObject->SetActive(Save().energy < energyMaxCount);
    if (energyTMP) energyTMP->SetText(fmt::format("{} / {}", Save().energy, energyMaxCount));
    return due.gain;
}

void GameManager::UpdateEnergyTimeText() {
    // After 2.5 hours of a 3-hour interval, 30 minutes are shown. At zero `UpdateEnergyTime` takes
    // over and grants the energy.
    const auto remaining = engine::TimeSpan::FromHours(energyIntervalHour) - TimeSince(Save().energyStartOA);
    if (remaining > engine::TimeSpan())
        countdownTMP->SetText(CountdownText(remaining));
    else
        UpdateEnergyTime();
}

void GameManager::RegainEnergy() {
    // The gain is already in the balance and saved here; the routine only shows it.
    if (const int gain = UpdateEnergyTime(); gain > 0) StartRoutine(ShowRegainedEnergy(gain));
}

/// At a boot the loading screen, and the splash merged into it, would hide the reward from the player.
engine::Routine GameManager::ShowRegainedEnergy(int gain) {
    AWAIT(engine::WaitUntil([] { return !engine::Scenes().Find(kLoadingScene); }));
    SpawnEnergyLoot(gain);
}

LootController& GameManager::NewLoot() {
    auto& loot = *engine::Instantiate(lootController, &GetObject()).Get<LootController>();
    // Starts at the energy effect's place; going through `Vec2` drops the depth.
    loot.rectTransform->GetObject().SetPosition(engine::Vec2(energyEffectController->GetObject().Position()));
    return loot;
}

LootController* GameManager::SpawnGoldLoot(int amount) { return &Play(NewLoot(), LootController::Type::Gold, amount); }
// Only plays the animation; the balance is changed by the caller.
void GameManager::SpawnEnergyLoot(int amount) { Play(NewLoot(), LootController::Type::Energy, amount); }
void GameManager::SpawnAdSkipTicketLoot(int amount) { Play(NewLoot(), LootController::Type::AdSkipTicket, amount); }
