/*
 * Takes one building from locked to open. Its ID joins two records: the catalogue entry with the
 * price and the default, and the save record that says whether it is open. The purchase button
 * opens a popup whose confirmation comes back here to take the gold, open the record and save.
 * Entry goes through the town controller, which lets only one request through.
 */
#include "home/town/TownUnlock.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "home/town/TownController.h"
#include "home/town/TownPurchasePopUp.h"
#include "shell/hub/GameManager.h"
#include "shell/navigation/IconTransition.h"
#include "shell/popups/Buttons.h"
#include "shell/save/SaveManager.h"

namespace {

constexpr const char* kPurchaseTitle = "Purchase Building";
constexpr const char* kPurchaseDescription = "Spend currency to unlock this building?";

// Points into the save's own list, so writing through the result changes the save. Null means the
// building has no record yet.
SaveManager::TownUnlockSave* FindRecord(std::string_view id) {
    for (SaveManager::TownUnlockSave& record : SaveManager::data->townMapUnlocks)
        if (record.ID == id) return &record;
    return nullptr;
}

}  // namespace

void TownUnlock::Start() {
    SetOnClick(purchaseButton, this, [this] { PurchasePopUp(); });
    SetOnClick(enterButton, this, [this] { GoToHome(); });
}

// The empty result for a blank ID is dropped by the controller when it gathers ids, so such a
// building gets no record.
std::string TownUnlock::GetBuildingSaveID() const {
    if (!engine::IsBlank(ID)) return ID;
    engine::log::Warning("[TownUnlock] Missing ID on '{}'. Town unlocks now require ID as the source of truth.",
                         GetObject().name);
    return "";
}

// A blank ID returns null silently, whereas missing game data and an unknown ID are each logged.
// Callers have to handle null in all three cases.
const TownData::TownMapBuilding* TownUnlock::GetConfiguredBuilding() const {
    if (engine::IsBlank(ID)) return nullptr;
    const std::string& name = GetObject().name;
    if (!GameManager::instance || !GameManager::instance->gameData) {
        engine::log::Warning("[TownUnlock] GameData is missing while resolving town unlock '{}' with ID '{}'.", name,
                             ID);
        return nullptr;
    }
    const auto* building = GameManager::instance->gameData->GetTownUnlock(ID);
    if (!building) engine::log::Warning("[TownUnlock] No GameData town unlock found for '{}' with ID '{}'.", name, ID);
    return building;
}

int TownUnlock::GetBuildingGoldCost() const {
    const auto* building = GetConfiguredBuilding();
    // A building without a catalogue entry gets the same negative price as one that is not for
    // sale, so callers need a single test, price < 0.
    return building ? building->pricing : -1;
}

bool TownUnlock::ShouldUnlockByDefaultOnFirstInitialization() const {
    const auto* building = GetConfiguredBuilding();
    return building && building->unlockByDefaultOnFirstInitialization;
}

// A building without a record counts as locked.
bool TownUnlock::IsUnlocked() const {
    if (engine::IsBlank(ID)) return false;
    const SaveManager::TownUnlockSave* record = FindRecord(ID);
    return record && record->isUnlocked;
}

// Reads price and state afresh, so it can be called again after either has changed. A negative
// price leaves the label empty.
void TownUnlock::Initialize() {
    const int price = GetBuildingGoldCost();
    if (priceTMP) priceTMP->SetText(price < 0 ? "" : std::to_string(price));
    const bool unlocked = IsUnlocked();
    if (purchaseButton) purchaseButton->GetObject().SetActive(!unlocked);
    if (enterButton) enterButton->GetObject().SetActive(unlocked);
    if (m_Animator) m_Animator->Play("ButtonFadeIn");
}

void TownUnlock::PurchasePopUp() {
    if (IconTransition::IsLocked() || !GameManager::instance) return;
    const auto* building = GetConfiguredBuilding();
    TownPurchasePopUp* popUp = GameManager::instance->townPurchasePopUp.Get();
    if (!building || building->pricing < 0 || !popUp)
        return engine::log::Warning(
            "[TownUnlock] PurchasePopUp failed because '{}' has no configured GameData town unlock for ID '{}'.",
            GetObject().name, ID);
    // The popup is shared, so it is set up for this building at each opening. The cost passed here
    // is only for display; PurchaseBuilding looks the price up again on confirmation.
    popUp->Setup(
        kPurchaseTitle, kPurchaseDescription, std::to_string(building->pricing), [this] { PurchaseBuilding(); },
        [this] { ClosePopUp(); });
    popUp->Open();
}

void TownUnlock::PurchaseBuilding() {
    engine::log::Info("PurchaseBuilding");
    const int price = GetBuildingGoldCost();
    const std::string& name = GetObject().name;
    if (engine::IsBlank(ID))
        return engine::log::Warning(
            "[TownUnlock] PurchaseBuilding failed because '{}' has no resolved building save ID.", name);
    if (price < 0)
        return engine::log::Warning(
            "[TownUnlock] PurchaseBuilding failed because '{}' has no configured GameData town unlock for ID '{}'.",
            name, ID);
    // A building is paid for once, however often the confirmation arrives.
    if (IsUnlocked()) return ClosePopUp();
    // Gold equal to the price is enough: 200 gold buys a building for 200 and leaves 0. Nothing
    // has been changed by this point, so a refused purchase costs nothing.
    if (SaveManager::data->gold < price) {
        if (GameManager::instance) GameManager::instance->GoToCurrencyShop();
        return engine::log::Info("Insufficient Funds");
    }
    SaveManager::data->gold -= price;
    SaveManager::TownUnlockSave* record = FindRecord(ID);
    // A building the save does not know yet gets its record now, and the next line opens it.
    if (!record) record = &SaveManager::data->townMapUnlocks.emplace_back(SaveManager::TownUnlockSave{ID, false});
    record->isUnlocked = true;
    if (GameManager::instance) GameManager::instance->UpdateGold();
    // The buttons themselves are not switched here; ActivateInteractBtn does that.
    if (m_Animator) m_Animator->Play("PurchaseButtonOut");
    ClosePopUp();
    for (const SaveManager::TownUnlockSave& saved : SaveManager::data->townMapUnlocks)
        engine::log::Info("{}:{}", saved.ID, saved.isUnlocked);
    // Saving comes after both the payment and the unlock, so the two are written together.
    SaveManager::SaveGame();
}

void TownUnlock::ClosePopUp() {
    if (GameManager::instance && GameManager::instance->townPurchasePopUp)
        GameManager::instance->townPurchasePopUp->Close();
}

// Changes only what is shown: neither the gold nor the save record is touched.
void TownUnlock::ActivateInteractBtn() {
    if (enterButton) enterButton->GetObject().SetActive(true);
    if (purchaseButton) purchaseButton->GetObject().SetActive(false);
    if (m_Animator) m_Animator->Play("InteractbuttonIn");
}

void TownUnlock::GoToHome() {
    engine::log::Info("GoToHome");
    // A building without an interior ends here, before the event is sent and before the controller
    // marks the town as being left.
    if (interiorScene.empty()) return;
    if (GameManager::instance)
        GameManager::instance->SendAnalyticEvent("housing", "HouseEnter_Clicked", "src:TownUnlock");
    if (TownController::instance) TownController::instance->GoToHome(interiorScene);
}
