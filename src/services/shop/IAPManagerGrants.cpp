// What each purchase and each ad refill grants, and the purchase log.

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Application.h"
#include "home/bag/IsoBagManager.h"
#include "services/prompts/AdsManager.h"
#include "services/shop/GrantedItemsPopUp.h"
#include "services/shop/IAPManager.h"
#include "shell/hub/GameManager.h"
#include "shell/save/SaveManager.h"

namespace {

// Returns a reference into the loaded save, so an assignment through it changes that data in
// memory at once. Reaching storage still takes a SaveManager::SaveGame() by the caller.
SaveManager::PremiumData& Premium() { return SaveManager::data->premiumData; }

/// The pieces of the mega sticker pack: up to `count` different catalogue entries, drawn at random.
std::vector<const IsoFurnitureData::Data*> DrawPieces(const IsoFurnitureData& catalogue, int count) {
    // Holds pointers into catalogue.data, not copies, so the result is valid only while the
    // catalogue keeps its entries where they are.
    std::vector<const IsoFurnitureData::Data*> pool;
    for (const auto& piece : catalogue.data)
        if (!engine::IsBlank(piece.guid)) pool.push_back(&piece);
    // A Fisher-Yates shuffle from the back: with four entries it settles slots 3, 2 and 1, and
    // slot 0 gets what remains. Since entries only change places, the same one cannot be drawn
    // twice.
    for (size_t n = pool.size(); n >= 2; --n) std::swap(pool[n - 1], pool[size_t(engine::Random().Range(0, int(n)))]);
    // The minimum keeps resize from growing the pool with null pointers: 3 usable entries and a
    // count of 10 give 3 pieces.
    pool.resize(std::min(pool.size(), size_t(count)));
    return pool;
}

}  // namespace

// Appends in memory only, so callers log before they save. EnsureStarterPackPurchaseFlag later
// searches these records by productID, which is why the packs are logged under their bare Suffix_
// constants.
void IAPManager::Log(const std::string& productID, const std::string& currency, int amount) {
    Premium().transactionLog.emplace_back(productID, currency, amount);
}

// The hub must exist here. A grant other than these three currencies matches no line and adds
// nothing.
void IAPManager::AddCurrency(ShopGrant grant, int amount) {
    GameManager& hub = *GameManager::instance;
    if (grant == ShopGrant::Energy) hub.AddEnergy(amount, false);
    if (grant == ShopGrant::Gold) hub.AddGold(amount, false);
    if (grant == ShopGrant::AdsSkip) hub.AddAdSkip(amount, false);
}

// The flag, the three currencies and the log entry all change before the single save, so one write
// carries the whole pack.
void IAPManager::GetStarterPack() {
    Premium().hasStarterPack = true;
    AddCurrency(ShopGrant::Energy, Reward_StarterEnergy);
    AddCurrency(ShopGrant::Gold, Reward_StarterGold);
    AddCurrency(ShopGrant::AdsSkip, Reward_StarterAdsSkip);
    Log(std::string(Suffix_StarterPack), "pack", 0);
    UpdateCurrencyAndNotification();
    SaveManager::SaveGame();
}

// Reward_InfiniteEnergy goes into the log only; no energy is added. What the player owns is the
// flag, so it is set before the refresh that locks the energy buttons.
void IAPManager::GetInfiniteEnergy() {
    Premium().hasInfiniteEnergyPack = true;
    Log(std::string(Suffix_InfiniteEnergy), "pack", Reward_InfiniteEnergy);
    UpdateCurrencyAndNotification();
    SaveManager::SaveGame();
    GameManager::instance->UpdateEnergyTime();
}

// Needs no screen refresh: UpdateCurrencyAndNotification does not read hasNoAds.
void IAPManager::GetNoAds() {
    Premium().hasNoAds = true;
    Log(std::string(Suffix_NoAds), "pack", 0);
    SaveManager::SaveGame();
}

// The common path of the three tiered currencies. The log id is built from prefix and amount, so a
// tier worth 100 with the prefix "energy" is stored as "energy_100". An unknown tier changes
// nothing and saves nothing.
void IAPManager::GrantTier(ShopGrant grant, int tier, std::string_view grantName, std::string_view logPrefix,
                           const std::string& currency) {
    const auto amount = TierAmount(grant, tier);
    if (!amount) {
        engine::log::Info(fmt::format("{}: invalid tier", grantName));
        return UpdateCurrencyAndNotification();
    }
    AddCurrency(grant, *amount);
    Log(fmt::format("{}_{}", logPrefix, *amount), currency, *amount);
    UpdateCurrencyAndNotification();
    SaveManager::SaveGame();
}

void IAPManager::GetEnergyTier(int tier) { GrantTier(ShopGrant::Energy, tier, "GetEnergyTier", "energy", "energy"); }
void IAPManager::GetGoldTier(int tier) { GrantTier(ShopGrant::Gold, tier, "GetGoldTier", "gold", "gold"); }
// Both strings end up in the saved log: a tier worth 5 is stored as "adskip_5" under the currency
// "adsskip".
void IAPManager::GetAdsSkipTier(int tier) {
    GrantTier(ShopGrant::AdsSkip, tier, "GetAdsSkipTier", "adskip", "adsskip");
}

void IAPManager::GetMegaStickerPack() {
    // The store may deliver a purchase again if the game was killed between the save and the
    // confirmation. This check keeps such a repeat from drawing a second set of pieces.
    if (Premium().hasMegaStickerPack) {
        engine::log::Info("[IAPManager] GetMegaStickerPack: already purchased, skipping duplicate grant.");
        return UpdateCurrencyAndNotification();
    }
    if (!GameManager::instance || !GameManager::instance->isoFurnitureData)
        return engine::log::Warning("[IAPManager] GetMegaStickerPack: missing GameManager or IsoFurnitureData.");
    const auto pieces = DrawPieces(*GameManager::instance->isoFurnitureData, MegaStickerPackPieces);
    if (pieces.empty()) return engine::log::Warning("[IAPManager] GetMegaStickerPack: no furniture data available.");

    std::set<std::string> newPieces;
    for (const auto* piece : pieces) {
        // Has to be asked before the piece is added, since afterwards the saved amount no longer
        // tells a first copy from a further one.
        if (SaveManager::GetIsoFurnitureAmount(piece->guid) <= 0) newPieces.insert(piece->guid);
        if (IsoBagManager::Instance)  // a room is open: its bag shows the piece at once
            IsoBagManager::Instance->AddBagItem(piece->guid, 1, false);
        else
            SaveManager::AddIsoFurniture(piece->guid, 1);
    }
    Premium().hasMegaStickerPack = true;
    Log(std::string(Suffix_MegaStickerPack), "pack", int(pieces.size()));
    SaveManager::SaveGame();
    UpdateCurrencyAndNotification();
    // Only presentation follows. The pieces, the flag and the log are already saved, so a shop
    // without this popup can stop here.
    if (!isoFurniturePurchasePopUp) return;
    isoFurniturePurchasePopUp->SetupGroups(pieces, newPieces);
    isoFurniturePurchasePopUp->Open({});
}

// Rebuilds ownership flags from the purchase log, for three packs and not just the starter pack.
// It only turns flags on: a flag without a log entry stays as it is. Open runs it before Init, so
// the packs are drawn from the corrected flags.
void IAPManager::EnsureStarterPackPurchaseFlag() {
    const auto& log = Premium().transactionLog;
    const auto has = [&log](std::string_view id) {
        return std::any_of(log.begin(), log.end(), [id](const auto& record) { return record.productID == id; });
    };
    bool changed = false;
    for (auto [flag, id] : {std::pair{&Premium().hasStarterPack, Suffix_StarterPack},
                            {&Premium().hasInfiniteEnergyPack, Suffix_InfiniteEnergy},
                            {&Premium().hasMegaStickerPack, Suffix_MegaStickerPack}})
        if (!*flag && has(id)) changed = *flag = true;
    // Saves only when a flag was really turned on, so an ordinary opening of the shop writes
    // nothing here.
    if (changed) SaveManager::SaveGame();
}

// Only checks that a refill is left. Spending it is up to EnergyAdsReward, which is handed to
// AdsManager as the action to run.
void IAPManager::PlayEnergyAds() {
    engine::log::Info("PlayEnergyAds, energyAds: {}", Premium().energyAds);
    if (Premium().energyAds <= 0 || !AdsManager::instance) return;
    AdsManager::instance->OpenAndStageAdsAction(AdsKey_Energy, [this] { EnergyAdsReward(); }, {});
}

void IAPManager::EnergyAdsReward() {
    // Checked again because the reward runs later than the check in PlayEnergyAds. With one refill
    // left and two rewards arriving, the first takes the counter from 1 to 0 and the second grants
    // nothing.
    if (Premium().energyAds > 0) {
        GameManager::instance->AddEnergy(Amount_EnergyAds, false);
        --Premium().energyAds;
        Log(AdsKey_Energy, "energy", Amount_EnergyAds);
    }
    engine::log::Info("EnergyAdsReward: {}", Premium().energyAds);
    UpdateCurrencyAndNotification();
    SaveManager::SaveGame();
}

void IAPManager::PlayGoldQuobAds() {
    engine::log::Info("PlayGoldQuobAds, goldAds: {}", Premium().goldAds);
    if (Premium().goldAds <= 0 || !AdsManager::instance) return;
    AdsManager::instance->OpenAndStageAdsAction(AdsKey_Gold, [this] { GoldQuobAdsReward(); }, {});
}

// Works like EnergyAdsReward but on goldAds, so spending gold refills leaves the energy refills
// untouched.
void IAPManager::GoldQuobAdsReward() {
    if (Premium().goldAds > 0) {
        GameManager::instance->AddGold(Amount_GoldAds, false);
        --Premium().goldAds;
        Log(AdsKey_Gold, "gold", Amount_GoldAds);
    }
    engine::log::Info("GoldQuobAdsReward: {}", Premium().goldAds);
    UpdateCurrencyAndNotification();
    SaveManager::SaveGame();
}
