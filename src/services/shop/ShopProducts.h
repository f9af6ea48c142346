#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/Store.h"

// The cash shop's thirteen products and what each grants, as plain data and rules.

enum class ShopGrant { StarterPack, InfiniteEnergy, MegaStickerPack, NoAds, Energy, Gold, AdsSkip };

struct ShopProduct {
    std::string_view suffix;
    engine::ProductType type;
    ShopGrant grant;
    /// The size, smallest first, for the three tiers of energy, gold and tickets.
    int tier;
    /// What the purchase log records.
    std::string_view currency;
    int amount;
};

/// The products' suffixes and amounts, which the cash shop has as its own constants.
struct ShopConstants {
    static constexpr std::string_view Suffix_StarterPack = "starterpack", Suffix_InfiniteEnergy = "energypass",
                                      Suffix_MegaStickerPack = "megastickerpack", Suffix_NoAds = "noads";
    static constexpr std::string_view Suffix_Energy1 = "energy_5", Suffix_Energy2 = "energy_15",
                                      Suffix_Energy3 = "energy_30";
    static constexpr std::string_view Suffix_Gold1 = "gold_1500", Suffix_Gold2 = "gold_5000",
                                      Suffix_Gold3 = "gold_12000";
    static constexpr std::string_view Suffix_AdsSkip1 = "adskip_10", Suffix_AdsSkip2 = "adskip_25",
                                      Suffix_AdsSkip3 = "adskip_50";
    static constexpr int Amount_Energy1 = 5, Amount_Energy2 = 15, Amount_Energy3 = 30;
    static constexpr int Amount_Gold1 = 1500, Amount_Gold2 = 5000, Amount_Gold3 = 12000;
    static constexpr int Amount_AdsSkip1 = 10, Amount_AdsSkip2 = 25, Amount_AdsSkip3 = 50;
    static constexpr int Reward_StarterEnergy = 15, Reward_StarterGold = 3000, Reward_StarterAdsSkip = 10;
    /// What the purchase log records for the energy pass.
    static constexpr int Reward_InfiniteEnergy = 9999;
};

inline constexpr std::array<ShopProduct, 13> kShopProducts{{
    {ShopConstants::Suffix_StarterPack, engine::ProductType::Consumable, ShopGrant::StarterPack, 0, "pack", 0},
    {ShopConstants::Suffix_InfiniteEnergy, engine::ProductType::Consumable, ShopGrant::InfiniteEnergy, 0, "pack",
     ShopConstants::Reward_InfiniteEnergy},
    {ShopConstants::Suffix_MegaStickerPack, engine::ProductType::Consumable, ShopGrant::MegaStickerPack, 0, "pack", 0},
    {ShopConstants::Suffix_NoAds, engine::ProductType::NonConsumable, ShopGrant::NoAds, 0, "pack", 0},
    {ShopConstants::Suffix_Energy1, engine::ProductType::Consumable, ShopGrant::Energy, 0, "energy",
     ShopConstants::Amount_Energy1},
    {ShopConstants::Suffix_Energy2, engine::ProductType::Consumable, ShopGrant::Energy, 1, "energy",
     ShopConstants::Amount_Energy2},
    {ShopConstants::Suffix_Energy3, engine::ProductType::Consumable, ShopGrant::Energy, 2, "energy",
     ShopConstants::Amount_Energy3},
    {ShopConstants::Suffix_Gold1, engine::ProductType::Consumable, ShopGrant::Gold, 0, "gold",
     ShopConstants::Amount_Gold1},
    {ShopConstants::Suffix_Gold2, engine::ProductType::Consumable, ShopGrant::Gold, 1, "gold",
     ShopConstants::Amount_Gold2},
    {ShopConstants::Suffix_Gold3, engine::ProductType::Consumable, ShopGrant::Gold, 2, "gold",
     ShopConstants::Amount_Gold3},
    {ShopConstants::Suffix_AdsSkip1, engine::ProductType::Consumable, ShopGrant::AdsSkip, 0, "adsskip",
     ShopConstants::Amount_AdsSkip1},
    {ShopConstants::Suffix_AdsSkip2, engine::ProductType::Consumable, ShopGrant::AdsSkip, 1, "adsskip",
     ShopConstants::Amount_AdsSkip2},
    {ShopConstants::Suffix_AdsSkip3, engine::ProductType::Consumable, ShopGrant::AdsSkip, 2, "adsskip",
     ShopConstants::Amount_AdsSkip3},
}};

/// The full store ids of the thirteen products, in the table's order.
using StoreIds = std::array<std::string_view, kShopProducts.size()>;

/// The product whose store id is this one, compared exactly and in the table's order; null for none.
const ShopProduct* FindShopProduct(std::string_view storeId, const StoreIds& storeIds);

/// The amount of a tier of energy, gold or tickets; nothing for a tier that does not exist.
std::optional<int> TierAmount(ShopGrant grant, int tier);

/// "4.99 USD"; yen have no decimals.
std::string PriceText(double localizedPrice, const std::string& isoCurrencyCode);

/// The store prefix of the edition that this application identifier names.
std::string StorePrefixFor(std::string_view applicationId, std::string_view defaultPrefix,
                           std::string_view chinaPrefix);
