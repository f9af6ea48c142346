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

// Null until OnInitialized stores the pointer, so callers check it or IsInitialized() first.
engine::StoreController* Controller() { return IAPManager::m_StoreController; }
engine::StoreExtensions* Extensions() { return IAPManager::m_StoreExtensionProvider; }

// Gives nothing both when the store has not answered yet and when it does not list the id. The
// comparison is exact, so the id must carry the store prefix.
std::optional<engine::StoreProduct> Listed(const std::string& id) {
    if (!Controller()) return std::nullopt;
    for (engine::StoreProduct& product : Controller()->Products())
        if (product.id == id) return std::move(product);
    return std::nullopt;
}

}  // namespace

// Joins the two parts with nothing between them: the prefix "a.b." and the suffix "gold1" give
// "a.b.gold1". Any separator has to be part of the prefix or the suffix.
std::string IAPManager::ID(std::string_view suffix) { return StorePrefix() + std::string(suffix); }

void IAPManager::Awake() {
    // A second manager, for instance from a scene loaded again, removes itself before it registers
    // anything. The first one stays in charge with its store connection and its waiting purchases.
    if (instance && instance != this) return GetObject().Destroy();
    instance = this;
    isMine_ = true;
    GetObject().KeepAcrossScenes();
    // The ids must be filled in before InitializePurchasing or Grant reads them through
    // ProductIds(). Each pair names its own field, so the order of this list does not matter.
    for (auto [field, suffix] : {std::pair{&Product_StarterPack, Suffix_StarterPack},
                                 {&Product_InfiniteEnergy, Suffix_InfiniteEnergy},
                                 {&Product_MegaStickerPack, Suffix_MegaStickerPack},
                                 {&Product_NoAds, Suffix_NoAds},
                                 {&Product_Energy1, Suffix_Energy1},
                                 {&Product_Energy2, Suffix_Energy2},
                                 {&Product_Energy3, Suffix_Energy3},
                                 {&Product_Gold1, Suffix_Gold1},
                                 {&Product_Gold2, Suffix_Gold2},
                                 {&Product_Gold3, Suffix_Gold3},
                                 {&Product_AdsSkip1, Suffix_AdsSkip1},
                                 {&Product_AdsSkip2, Suffix_AdsSkip2},
                                 {&Product_AdsSkip3, Suffix_AdsSkip3}})
        *field = ID(suffix);
    engine::Store& store = TheStore();
    // The handlers are registered here, ahead of the Initialize call in InitializePurchasing, so
    // that no answer can arrive without a listener.
    store.onInitialized.Add(this, [this](engine::StoreController* controller, engine::StoreExtensions* extensions) {
        OnInitialized(controller, extensions);
    });
    store.onInitializeFailed.Add(this, [this](const std::string& error, const std::string& message) {
        message.empty() ? OnInitializeFailed(error) : OnInitializeFailed(error, message);
    });
    store.onPurchased.Add(this, [this](const engine::StoreProduct& product) { ProcessPurchase(product); });
    store.onPurchaseFailed.Add(
        this, [this](const std::string& product, const std::string& reason, const std::string& description) {
            description.empty() ? OnPurchaseFailed(product, reason) : OnPurchaseFailed(product, Failure{description});
        });
    WireButtons();
}

void IAPManager::OnDestroy() {
    // A duplicate destroyed in Awake never registered, so it has nothing to remove. For the real
    // instance the removal matters, because the handlers capture this and must not run after it is
    // gone.
    if (!isMine_) return;
    engine::Store& store = TheStore();
    store.onInitialized.Remove(this);
    store.onInitializeFailed.Remove(this);
    store.onPurchased.Remove(this);
    store.onPurchaseFailed.Remove(this);
}

// The order is a contract with kShopProducts: InitializePurchasing pairs id and type by index, and
// the screen relies on the packs filling the first four places. Add or move a product in both
// lists together.
StoreIds IAPManager::ProductIds() {
    return {Product_StarterPack, Product_InfiniteEnergy, Product_MegaStickerPack, Product_NoAds, Product_Energy1,
            Product_Energy2,     Product_Energy3,        Product_Gold1,           Product_Gold2, Product_Gold3,
            Product_AdsSkip1,    Product_AdsSkip2,       Product_AdsSkip3};
}

// Runs at each opening of the shop. Initialize only starts the request; the answer comes through
// OnInitialized or OnInitializeFailed. As long as IsInitialized() stays false, the next opening
// asks again.
void IAPManager::InitializePurchasing() {
    if (IsInitialized()) return;
    std::vector<engine::ProductDefinition> products;
    const StoreIds ids = ProductIds();
    for (size_t i = 0; i < ids.size(); ++i) products.push_back({std::string(ids[i]), kShopProducts[i].type});
    TheStore().Initialize(products);
    engine::log::Info("Initializing In-App Purchasing");
}

void IAPManager::OnInitialized(engine::StoreController* controller, engine::StoreExtensions* extensions) {
    // Stored before the calls below, since the product dump and the price lookup both read the
    // controller through these static members.
    m_StoreController = controller;
    m_StoreExtensionProvider = extensions;
    engine::log::Info("cashshop initialized");
    DebugLogStoreProducts();
    RefreshAllPrices();
}

// Only logs. The controller is left as it was, so lookups keep returning nothing if no earlier
// attempt succeeded.
void IAPManager::OnInitializeFailed(const std::string& error) {
    engine::log::Info("In-App Purchasing initialize failed: {0}", error);
}

void IAPManager::OnInitializeFailed(const std::string& error, const std::string& message) {
    engine::log::Info("OnInitializeFailed: {0}, {1}", error, message);
}

// Compares in two passes: first everything the store returned, then each id the game expects.
void IAPManager::DebugLogStoreProducts() const {
    if (!Controller()) return engine::log::Info("[IAP][StoreDump] StoreController or product collection is null.");
    const auto products = Controller()->Products();
    engine::log::Info("[IAP][StoreDump] Returned product count: {0}", products.size());
    for (size_t i = 0; i < products.size(); ++i) {
        const engine::StoreProduct& product = products[i];
        if (product.id.empty()) {
            engine::log::Info("[IAP][StoreDump] [{0}] NULL_PRODUCT", i);
            continue;
        }
        const std::string price = product.hasMetadata
                                      ? fmt::format("{0} {1}", product.localizedPrice, product.isoCurrencyCode)
                                      : "NO_METADATA";
        engine::log::Info("[IAP][StoreDump] [{0}] id={1}, available={2}, price={3}", i, product.id,
                          product.availableToPurchase, price);
    }
    // FOUND requires metadata as well, so an id that is listed without it shows up as MISSING here
    // though it appears in the dump above.
    for (const std::string_view id : ProductIds()) {
        const auto listed = Listed(std::string(id));
        engine::log::Info("[IAP][StoreDump] expected={} => {}", id,
                          listed && listed->hasMetadata ? "FOUND" : "MISSING");
    }
}

// Takes the full id, prefix included. Both early exits switch the spinner off again, because no
// answer from the store will follow to do it.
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
    engine::log::Info("InitiatePurchase: {0}", productID);
    // The spinner stays on from here; it goes off when the store reports the purchase or its
    // failure.
    Controller()->Purchase(productID);
}

/// A purchase is granted and saved before the store hears that it is complete, so that a kill on the way loses
/// nothing: the store delivers it again. One that comes while the hub is away waits for it.
void IAPManager::ProcessPurchase(const engine::StoreProduct& product) {
    engine::log::Info("ProcessPurchase: {}", product.id);
    ShowSpinner(false);
    // Read before the push, because a queue that already holds something has a task waiting on it.
    // If two purchases arrive while the hub is away, the first starts the task and the second only
    // joins the queue.
    const bool isWaiting = !held_.empty();
    held_.push_back(product);
    if (!isWaiting) StartTask(this, GrantWhenReady());
}

engine::Routine IAPManager::GrantWhenReady() {
    // The rewards go through GameManager::instance, which AddCurrency uses without a check, so
    // nothing is granted before the hub is there and ready.
    AWAIT(engine::WaitUntil([] { return GameManager::isReady && GameManager::instance; }));
    while (!held_.empty()) {
        // A copy, since the erase on the next line destroys the element while Grant and
        // ConfirmPurchase still need the product. Taking from the front keeps the order of
        // arrival.
        const engine::StoreProduct product = held_.front();
        held_.erase(held_.begin());
        Grant(product);
        TheStore().ConfirmPurchase(product.id);
    }
}

// Finds the table entry by the full product id and hands over to the matching grant method. Only
// the three currencies pass a tier; the packs are fixed. An id that is not in the table grants
// nothing.
void IAPManager::Grant(const engine::StoreProduct& product) {
    const ShopProduct* found = FindShopProduct(product.id, ProductIds());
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

// Hiding the spinner is the part the player sees: BuyProductID left it on when it handed over to
// the store.
void IAPManager::OnPurchaseFailed(const std::string& product, const std::string& reason) {
    engine::log::Info("OnPurchaseFailed: {0}, Error: {1}", product, reason);
    ShowSpinner(false);
}

// Chosen when the store sends a description. It logs the bare event, but must hide the spinner
// just like the other form.
void IAPManager::OnPurchaseFailed(const std::string&, const Failure&) {
    engine::log::Info("OnPurchaseFailed");
    ShowSpinner(false);
}

// Returns "- -" while the store is not connected, does not list the id or gives no metadata. A
// successful lookup also writes the product's currency code to the preferences, so the last
// product priced decides the stored code.
std::string IAPManager::GetProductPriceFromStore(const std::string& id) const {
    const auto product = Listed(id);
    if (!product || !product->hasMetadata) return "- -";
    engine::Prefs().SetString("CountryCurrencyCode", product->isoCurrencyCode);
    return PriceText(product->localizedPrice, product->isoCurrencyCode);
}

void IAPManager::RestorePurchases() {
    if (!IsInitialized()) return engine::log::Info("RestorePurchases FAIL. Not initialized.");
    // Needs no null check of its own after IsInitialized(): OnInitialized stores the extensions
    // together with the controller.
    Extensions()->RestorePurchases();
}
