// The store side of the cash shop: registration, the purchase flow and the store's answers.

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/storage/Deployment.h"
#include "engine/storage/Preferences.h"
#include "services/shop/IAPManager.h"
#include "services/shop/ShopWidgets.h"
#include "shell/hub/GameManager.h"

namespace {

engine::Store& TheStore() { return engine::App().Port<engine::Store>(); }

std::string StorePrefix() {
    const auto& settings = engine::Deployment();
    return StorePrefixFor(settings.Get("applicationId"), settings.Get("storePrefix"), settings.Get("storePrefixChina"));
}

std::optional<engine::StoreProduct> Listed(const std::string& id) {
    for (engine::StoreProduct& product : TheStore().Products())
        if (product.id == id) return std::move(product);
    return std::nullopt;
}

}  // namespace

std::string IAPManager::ID(std::string_view suffix) { return StorePrefix() + std::string(suffix); }

void IAPManager::Awake() {
    if (instance && instance != this) return GetObject().Destroy();
    instance = this;
    isMine_ = true;
    GetObject().KeepAcrossScenes();
    engine::Store& store = TheStore();
    store.onInitialized.Add(this, [this] { OnInitialized(); });
    store.onInitializeFailed.Add(this, [this](const std::string& error) { OnInitializeFailed(error); });
    store.onPurchased.Add(this, [this](const engine::StoreProduct& product) { ProcessPurchase(product); });
    store.onPurchaseFailed.Add(
        this, [this](const std::string& product, const std::string& reason) { OnPurchaseFailed(product, reason); });
    WireButtons();
}

void IAPManager::OnDestroy() {
    if (!isMine_) return;
    engine::Store& store = TheStore();
    store.onInitialized.Remove(this);
    store.onInitializeFailed.Remove(this);
    store.onPurchased.Remove(this);
    store.onPurchaseFailed.Remove(this);
}

void IAPManager::InitializePurchasing() {
    if (IsInitialized()) return;
    std::vector<engine::ProductDefinition> products;
    for (const ShopProduct& product : kShopProducts) products.push_back({ID(product.suffix), product.type});
    TheStore().Initialize(products);
    engine::log::Info("Initializing In-App Purchasing");
}

void IAPManager::OnInitialized() {
    isInitialized_ = true;
    engine::log::Info("cashshop initialized");
    DebugLogStoreProducts();
    RefreshAllPrices();
}

void IAPManager::OnInitializeFailed(const std::string& error) {
    engine::log::Info("In-App Purchasing initialize failed: {}", error);
}

void IAPManager::DebugLogStoreProducts() const {
    const auto products = TheStore().Products();
    engine::log::Info("[IAP][StoreDump] Returned product count: {}", products.size());
    for (size_t i = 0; i < products.size(); ++i) {
        const engine::StoreProduct& product = products[i];
        const std::string price =
            product.hasMetadata ? PriceText(product.localizedPrice, product.isoCurrencyCode) : "NO_METADATA";
        engine::log::Info("[IAP][StoreDump] [{}] id={}, available={}, price={}", i, product.id,
                          product.availableToPurchase, price);
    }
    for (const ShopProduct& product : kShopProducts) {
        const auto listed = Listed(ID(product.suffix));
        engine::log::Info("[IAP][StoreDump] expected={} => {}", ID(product.suffix),
                          listed && listed->hasMetadata ? "FOUND" : "MISSING");
    }
}

void IAPManager::BuyProductID(const std::string& productID) {
    engine::log::Info("BuyProductID: {}", productID);
    ShowSpinner(true);
    if (!IsInitialized()) {
        engine::log::Info("BuyProductID FAIL. Not initialized.");
        return ShowSpinner(false);
    }
    const auto product = Listed(productID);
    if (!product || !product->availableToPurchase) {
        engine::log::Info("No Product");
        return ShowSpinner(false);
    }
    engine::log::Info("InitiatePurchase: {}", productID);
    TheStore().Purchase(productID);
}

/// A purchase is granted and saved before the store hears that it is complete, so that a kill on the way loses
/// nothing: the store delivers it again. One that comes while the hub is away waits for it.
void IAPManager::ProcessPurchase(const engine::StoreProduct& product) {
    engine::log::Info("ProcessPurchase: {}", product.id);
    ShowSpinner(false);
    const bool isWaiting = !held_.empty();
    held_.push_back(product);
    if (!isWaiting) StartTask(this, GrantWhenReady());
}

engine::Routine IAPManager::GrantWhenReady() {
    AWAIT(engine::WaitUntil([] { return GameManager::isReady && GameManager::instance; }));
    while (!held_.empty()) {
        const engine::StoreProduct product = held_.front();
        held_.erase(held_.begin());
        Grant(product);
        TheStore().ConfirmPurchase(product.id);
    }
}

void IAPManager::Grant(const engine::StoreProduct& product) {
    const ShopProduct* found = FindShopProduct(product.id, StorePrefix());
    if (!found) return;
    switch (found->grant) {
        case ShopGrant::StarterPack: return GetStarterPack();
        case ShopGrant::InfiniteEnergy: return GetInfiniteEnergy();
        case ShopGrant::MegaStickerPack: return GetMegaStickerPack();
        case ShopGrant::NoAds: return GetNoAds();
        case ShopGrant::Energy: return GetEnergyTier(found->tier);
        case ShopGrant::Gold: return GetGoldTier(found->tier);
        case ShopGrant::AdsSkip: return GetAdsSkipTier(found->tier);
    }
}

void IAPManager::OnPurchaseFailed(const std::string& product, const std::string& reason) {
    engine::log::Info("OnPurchaseFailed: {}, Error: {}", product, reason);
    ShowSpinner(false);
}

std::string IAPManager::GetProductPriceFromStore(const std::string& id) const {
    const auto product = Listed(id);
    if (!product || !product->hasMetadata) return "- -";
    engine::Prefs().SetString("CountryCurrencyCode", product->isoCurrencyCode);
    return PriceText(product->localizedPrice, product->isoCurrencyCode);
}

void IAPManager::RestorePurchases() {
    if (!IsInitialized()) return engine::log::Info("RestorePurchases FAIL. Not initialized.");
    TheStore().RestorePurchases();
}
