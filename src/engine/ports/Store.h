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

/// The products and purchases of a store that has started.
class StoreController {
public:
    virtual ~StoreController() = default;

    /// What the store lists; empty before it has answered. An entry whose id is empty is a slot without a product.
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual void Purchase(const std::string& productId) = 0;
    virtual void ConfirmPurchase(const std::string& productId) = 0;
};

/// What one platform's store offers beyond the rest.
class StoreExtensions {
public:
    virtual ~StoreExtensions() = default;

    virtual void RestorePurchases() = 0;
};

/// The in-app store. Every answer comes on a later frame: `onInitialized`, which hands over the controller and the
/// extensions, or `onInitializeFailed` after `Initialize`; `onPurchased` or `onPurchaseFailed` after `Purchase`. A
/// purchase is delivered again at every start until `ConfirmPurchase` is called for it.
class Store : public StoreController, public StoreExtensions {
public:
    virtual void Initialize(const std::vector<ProductDefinition>& products) = 0;

    Event<StoreController*, StoreExtensions*> onInitialized;
    /// The reason ("NoProductsAvailable", ...) and the store's message, which is empty where it gives none.
    Event<std::string, std::string> onInitializeFailed;
    Event<StoreProduct> onPurchased;
    /// The product, the reason ("UserCancelled", "PaymentDeclined", ...) and the store's description of the failure,
    /// which is empty where it gives none.
    Event<std::string, std::string, std::string> onPurchaseFailed;
};

}  // namespace engine
