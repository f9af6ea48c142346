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

inline constexpr std::array<ShopProduct, 13> kShopProducts{{
    {"starterpack", engine::ProductType::Consumable, ShopGrant::StarterPack, 0, "pack", 0},
    {"energypass", engine::ProductType::Consumable, ShopGrant::InfiniteEnergy, 0, "pack", 9999},
    {"megastickerpack", engine::ProductType::Consumable, ShopGrant::MegaStickerPack, 0, "pack", 0},
    {"noads", engine::ProductType::NonConsumable, ShopGrant::NoAds, 0, "pack", 0},
    {"energy_5", engine::ProductType::Consumable, ShopGrant::Energy, 0, "energy", 5},
    {"energy_15", engine::ProductType::Consumable, ShopGrant::Energy, 1, "energy", 15},
    {"energy_30", engine::ProductType::Consumable, ShopGrant::Energy, 2, "energy", 30},
    {"gold_1500", engine::ProductType::Consumable, ShopGrant::Gold, 0, "gold", 1500},
    {"gold_5000", engine::ProductType::Consumable, ShopGrant::Gold, 1, "gold", 5000},
    {"gold_12000", engine::ProductType::Consumable, ShopGrant::Gold, 2, "gold", 12000},
    {"adskip_10", engine::ProductType::Consumable, ShopGrant::AdsSkip, 0, "adsskip", 10},
    {"adskip_25", engine::ProductType::Consumable, ShopGrant::AdsSkip, 1, "adsskip", 25},
    {"adskip_50", engine::ProductType::Consumable, ShopGrant::AdsSkip, 2, "adsskip", 50},
}};

/// The product with this full store id, compared exactly; null for none.
const ShopProduct* FindShopProduct(std::string_view storeId, std::string_view storePrefix);

/// The amount of a tier of energy, gold or tickets; nothing for a tier that does not exist.
std::optional<int> TierAmount(ShopGrant grant, int tier);

/// "4.99 USD"; yen have no decimals.
std::string PriceText(double localizedPrice, const std::string& isoCurrencyCode);

/// The store prefix of the edition that this application identifier names.
std::string StorePrefixFor(std::string_view applicationId, std::string_view defaultPrefix,
                           std::string_view chinaPrefix);
