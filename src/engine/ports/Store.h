#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

/// A product as the store lists it. Without metadata the price is unknown.
struct StoreProduct {
    std::string id;
    bool availableToPurchase = false;
    bool hasMetadata = false;
    double localizedPrice = 0;
    std::string isoCurrencyCode, localizedTitle;
    std::string transactionId, receipt;
};

/// The in-app store. Every answer comes on a later frame: `onInitialized` or `onInitializeFailed` after
/// `Initialize`, `onPurchased` or `onPurchaseFailed` after `Purchase`. A purchase is delivered again at every start
/// until `ConfirmPurchase` is called for it.
class Store {
public:
    virtual ~Store() = default;

    virtual void Initialize(const std::vector<ProductDefinition>& products) = 0;
    /// Empty before the store has answered.
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual void Purchase(const std::string& productId) = 0;
    virtual void ConfirmPurchase(const std::string& productId) = 0;
    virtual void RestorePurchases() = 0;

    Event<> onInitialized;
    Event<std::string> onInitializeFailed;
    Event<StoreProduct> onPurchased;
    /// The product and the reason ("UserCancelled", "PaymentDeclined", ...).
    Event<std::string, std::string> onPurchaseFailed;
};

}  // namespace engine
