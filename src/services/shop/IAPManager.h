#pragma once

#include <vector>

#include "engine/core/Resettable.h"
#include "engine/ports/Store.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/shop/ShopProducts.h"
#include "shell/text/UIText.h"

class AdsShopButton;
class IAPItemButton;
class IAPPackButton;
class IsoFurniturePurchasePopUp;
class OfferwallButton;
class PurchasedLoading;
class RestorePurchaseButton;
class ScrollViewSnapTo;
class ShopBottomBar;
class ShopSectionHeader;
class ShopTopBar;
class StarterPackButton;

/// The cash shop: its thirteen store products, the purchase flow, the grants written into the save with the
/// purchase log, the two daily ad refills, and the panel with its two tabs. It lasts for the whole process: the first
/// one hears the store, and one that a later start of the hub makes destroys its own object.
class IAPManager : public engine::Component, public ShopConstants {
public:
    enum class Tab { None = 0, Promotion = 1, QuobsNTix = 2 };

    static constexpr const char* AdsKey_Energy = "adsEnergy";
    static constexpr const char* AdsKey_Gold = "adsGold";
    static constexpr int Amount_EnergyAds = 1, Amount_GoldAds = 50;
    static constexpr int MegaStickerPackPieces = 20;

    static inline engine::Ref<IAPManager> instance;
    /// Handed over by the store once it has started; the store counts as initialised while both are set.
    static inline engine::Resettable<engine::StoreController*> m_StoreController{nullptr};
    static inline engine::Resettable<engine::StoreExtensions*> m_StoreExtensionProvider{nullptr};
    /// The products' full store ids, worked out when the shop is made.
    static inline std::string Product_StarterPack, Product_InfiniteEnergy, Product_MegaStickerPack, Product_NoAds;
    static inline std::string Product_Energy1, Product_Energy2, Product_Energy3;
    static inline std::string Product_Gold1, Product_Gold2, Product_Gold3;
    static inline std::string Product_AdsSkip1, Product_AdsSkip2, Product_AdsSkip3;

    // The panel.
    engine::Ref<engine::Object> baseObject;
    engine::Ref<ui::Button> closeButton, promoTabButton, currencyTabButton;
    engine::Ref<ui::RectTransform> promoTab, currencyTab;
    engine::Ref<ShopTopBar> topBar;
    engine::Ref<ShopBottomBar> bottomBar;
    /// Entries: 0 energy, 1 gold, 2 tickets, 4 the reward section's title, 5 the ad buttons' cost.
    engine::Ref<UIText> uiText;
    engine::Ref<PurchasedLoading> purchasedLoading;
    engine::Ref<IsoFurniturePurchasePopUp> isoFurniturePurchasePopUp;
    engine::Ref<ScrollViewSnapTo> promoScrollViewSnapTo;
    std::vector<engine::Ref<ui::RectTransform>> baseSubjectSnapTo;
    // The promotion tab.
    engine::Ref<IAPPackButton> starterPack, infiniteEnergyPack, megaStickerPack, noAdsPack;
    engine::Ref<StarterPackButton> starterPackAnim;
    engine::Ref<RestorePurchaseButton> restoreButtonPromo;
    // The currency tab.
    engine::Ref<ShopSectionHeader> energyHeader, goldHeader, adsSkipHeader, rewardHeader;
    engine::Ref<IAPItemButton> energyShop1, energyShop2, energyShop3, goldShop1, goldShop2, goldShop3;
    engine::Ref<IAPItemButton> adsSkipShop1, adsSkipShop2, adsSkipShop3;
    engine::Ref<AdsShopButton> energyAdsButton, goldAdsButton;
    engine::Ref<RestorePurchaseButton> restoreButtonCurrency;
    engine::Ref<OfferwallButton> offerwallButton;

    Tab currentTab = Tab::None;
    int snapToIndex = -1;
    float swipeDuration = 0.3f, promoPushAmount = 220, currencyPushAmount = 60;
    float pushDuration = 0.35f, pushStagger = 0.03f;
    float entranceDelay = 0.2f, entranceStartScale = 0.75f, entranceDuration = 0.35f, entranceStagger = 0.04f;

    // The store.
    /// The full store id of a product.
    static std::string ID(std::string_view suffix);
    void InitializePurchasing();
    static bool IsInitialized() { return m_StoreController && m_StoreExtensionProvider; }
    void BuyProductID(const std::string& productID);
    /// "4.99 USD", or "- -" while the store does not know the price.
    std::string GetProductPriceFromStore(const std::string& id) const;
    void RestorePurchases();
    void DebugLogStoreProducts() const;

    // Grants. Each writes what it grants and its log record in one save.
    void GetStarterPack();
    void GetInfiniteEnergy();
    void GetMegaStickerPack();
    void GetNoAds();
    void GetEnergyTier(int tier);
    void GetGoldTier(int tier);
    void GetAdsSkipTier(int tier);
    /// Appends a record to the purchase log, without saving.
    static void Log(const std::string& productID, const std::string& currency, int amount);
    void EnsureStarterPackPurchaseFlag();

    // The ad refills.
    void PlayEnergyAds();
    void PlayGoldQuobAds();
    void EnergyAdsReward();
    void GoldQuobAdsReward();

    // The panel.
    void Open();
    void Close();
    void PromoTab(bool animate);
    void CurrencyTab(bool animate);
    void StageSnapToSubject(int index);
    void SetInActive() { GetObject().SetActive(false); }
    void PlayEntranceAnimation(bool isPromo);
    void UpdateCurrencyAndNotification();
    void RefreshAllPrices();
    void RefreshButtonLabels();
    bool IsShown() const { return baseObject && baseObject->ActiveInHierarchy(); }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The store's answers.
    void OnInitialized(engine::StoreController* controller, engine::StoreExtensions* extensions);
    void OnInitializeFailed(const std::string& error);
    void OnInitializeFailed(const std::string& error, const std::string& message);
    void ProcessPurchase(const engine::StoreProduct& product);
    /// What the store says about a failed purchase, where it says more than the reason.
    struct Failure {
        std::string description;
    };
    void OnPurchaseFailed(const std::string& product, const std::string& reason);
    void OnPurchaseFailed(const std::string& product, const Failure& failureDescription);
    engine::Routine GrantWhenReady();
    void Grant(const engine::StoreProduct& product);

    void WireButtons();
    void Init();
    void SnapToSubject();
    void SwipeToTab(ui::RectTransform& incoming, ui::RectTransform& outgoing, bool fromRight, bool animate);
    std::vector<ui::RectTransform*> Pivots(bool isPromo) const;
    void PushPivots(const std::vector<ui::RectTransform*>& pivots, float direction, float amount);
    engine::Routine Entrance(bool isPromo);
    void ShowSpinner(bool isShown);
    void RefreshPacks();
    void RefreshEnergyButtons();
    void AddCurrency(ShopGrant grant, int amount);
    /// Grants a tier of the currency and logs it as `<logPrefix>_<amount>`; an unknown tier grants nothing.
    void GrantTier(ShopGrant grant, int tier, std::string_view grantName, std::string_view logPrefix,
                   const std::string& currency);

    static StoreIds ProductIds();

    bool isMine_ = false;
    /// Purchases that came while the hub was not ready, granted once it is.
    std::vector<engine::StoreProduct> held_;
};
