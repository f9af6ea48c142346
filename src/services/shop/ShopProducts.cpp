/*
 * Answers lookups in the constant product table and formats shop text, keeping no state.
 * FindShopProduct uses a match's position in the caller's ids as its table row, so both must keep
 * the same order.
 */
#include "services/shop/ShopProducts.h"

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"

const ShopProduct* FindShopProduct(std::string_view storeId, const StoreIds& storeIds) {
    for (size_t i = 0; i < storeIds.size(); ++i)
        if (storeIds[i] == storeId) return &kShopProducts[i];
    return nullptr;
}

std::optional<int> TierAmount(ShopGrant grant, int tier) {
    for (const ShopProduct& product : kShopProducts)
        if (product.grant == grant && product.tier == tier) return product.amount;
    return std::nullopt;
}

std::string PriceText(double localizedPrice, const std::string& isoCurrencyCode) {
    // Only the exact code "JPY" drops the decimals; other codes get two.
    const int decimals = isoCurrencyCode == "JPY" ? 0 : 2;
    return fmt::format("{} {}", engine::FixedText(localizedPrice, decimals), isoCurrencyCode);
}

std::string StorePrefixFor(std::string_view applicationId, std::string_view defaultPrefix,
                           std::string_view chinaPrefix) {
    return std::string(engine::Contains(applicationId, "china") ? chinaPrefix : defaultPrefix);
}
