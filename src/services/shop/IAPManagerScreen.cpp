// The screen side of the cash shop: the panel, its tabs and their motion, the counters and the labels.

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "services/shop/IAPManager.h"
#include "services/shop/ShopWidgets.h"
#include "shell/audio/AudioManager.h"
#include "shell/navigation/IconTransition.h"
#include "shell/popups/Buttons.h"
#include "shell/save/SaveManager.h"

using engine::Ease;

namespace {

/// Tickets in the shop's words: the amount and its label.
std::string Amount(int amount, const std::string& label) { return fmt::format("{} {}", amount, label); }

// An unattached text box is skipped. Callers still have to check the widget that owns the box
// before they reach into it.
void SetText(const engine::Ref<ui::Text>& box, const std::string& text) {
    if (box) box->SetText(text);
}

// Leaves out missing widgets and missing pivots, so the lists built with it hold no null pointers
// and the animations can dereference each entry unchecked.
template <class Widget>
void Add(std::vector<ui::RectTransform*>& pivots, const engine::Ref<Widget>& widget) {
    if (widget && widget->pivot) pivots.push_back(widget->pivot.Get());
}

}  // namespace

// Awake calls this once. The buttons receive the bare suffix, without the prefix that ID() puts in
// front.
void IAPManager::WireButtons() {
    const std::pair<engine::Ref<IAPPackButton>, std::string_view> packs[] = {
        {starterPack, Suffix_StarterPack},
        {infiniteEnergyPack, Suffix_InfiniteEnergy},
        {megaStickerPack, Suffix_MegaStickerPack},
        {noAdsPack, Suffix_NoAds}};
    for (const auto& [button, suffix] : packs)
        if (button) button->productSuffix = suffix;
    const engine::Ref<IAPItemButton> items[] = {energyShop1, energyShop2,  energyShop3,  goldShop1,   goldShop2,
                                                goldShop3,   adsSkipShop1, adsSkipShop2, adsSkipShop3};
    // The first four entries of kShopProducts are the packs, hence the offset. The array above
    // must keep the table's order: goldShop1 is at i = 3 and takes entry 7, the place
    // Product_Gold1 has in ProductIds().
    for (size_t i = 0; i < std::size(items); ++i)
        if (items[i]) items[i]->productSuffix = kShopProducts[4 + i].suffix;

    // The two ad buttons get no product suffix: they start an ad refill instead of a purchase.
    if (energyAdsButton) SetOnClick(energyAdsButton->button, this, [this] { PlayEnergyAds(); });
    if (goldAdsButton) SetOnClick(goldAdsButton->button, this, [this] { PlayGoldQuobAds(); });
    // Clicking the tab already shown still plays the sound, but PromoTab then returns early and
    // nothing moves.
    SetOnClick(promoTabButton, this, [this] {
        AudioManager::PlaySFX("select");
        PromoTab(true);
    });
    SetOnClick(currencyTabButton, this, [this] {
        AudioManager::PlaySFX("select");
        CurrencyTab(true);
    });
    if (bottomBar)
        SetOnClick(bottomBar->mainMenuButton, this, [this] {
            AudioManager::PlaySFX("select");
            Close();
        });
}

/// The restore buttons belong to the other platform's store; this game is built for Android.
void IAPManager::Start() {
    for (const auto& restore : {restoreButtonPromo, restoreButtonCurrency})
        if (restore) restore->GetObject().SetActive(false);
}

// The order matters: purchase flags are corrected before Init draws the packs, and the scroll to a
// staged subject comes last, on the active and filled panel.
void IAPManager::Open() {
    engine::log::Info("Open Cash Shop");
    SetOnClick(closeButton, this, [this] { Close(); });
    EnsureStarterPackPurchaseFlag();
    // Forgets the tab of the last visit. Otherwise PromoTab or CurrencyTab would return early when
    // asked for that same tab, without its entrance animation.
    currentTab = Tab::None;
    baseObject->SetActive(true);
    Init();
    SnapToSubject();
}

// Prices are refreshed here for a store that is already connected. If it answers later,
// OnInitialized refreshes them again, so this method does not wait for it.
void IAPManager::Init() {
    InitializePurchasing();
    UpdateCurrencyAndNotification();
    RefreshButtonLabels();
    RefreshAllPrices();
    engine::log::Info("IAP Store has: {} products",
                      m_StoreController
                          ? std::to_string(static_cast<engine::StoreController*>(m_StoreController)->Products().size())
                          : "not initialized");
}

// A negative index means nothing is staged, and 0 means the top of the list, so entry 0 of
// baseSubjectSnapTo is not looked up. An index past the end or an empty entry leaves the scroll
// position alone: with 3 entries, index 5 does nothing.
void IAPManager::SnapToSubject() {
    if (snapToIndex < 0 || !promoScrollViewSnapTo) return;
    if (snapToIndex == 0) return promoScrollViewSnapTo->SnapToTop();
    if (size_t(snapToIndex) >= baseSubjectSnapTo.size() || !baseSubjectSnapTo[size_t(snapToIndex)]) return;
    const ui::RectTransform& target = *baseSubjectSnapTo[size_t(snapToIndex)];
    const engine::Vec2 position = target.AnchoredPosition();
    engine::log::Info("SnapToSubject, index: {0}, {1}", snapToIndex, fmt::format("({}, {})", position.x, position.y));
    promoScrollViewSnapTo->SnapTo(target, {0, 0});
}

// Only remembers the index; the scroll happens in SnapToSubject during Open. It therefore has to
// be called before Open, and it lasts until Close resets it.
void IAPManager::StageSnapToSubject(int index) {
    engine::log::Info("StageSnapToSubject, index: {}", index);
    snapToIndex = index;
}

void IAPManager::Close() {
    engine::log::Info("Close Cash Shop");
    AudioManager::PlaySFX("deselect");
    // Without this reset the next Open would scroll to the old subject again.
    snapToIndex = -1;
    // The panel is switched off by the callback given to the transition, not by Close itself.
    IconTransition::instance->Setup({this, [this] { baseObject->SetActive(false); }});
    IconTransition::instance->BeginTransition();
}

void IAPManager::PromoTab(bool animate) {
    if (currentTab == Tab::Promotion) return;
    currentTab = Tab::Promotion;
    if (bottomBar) bottomBar->SetActiveTab(true);
    // Without animation SwipeToTab starts Entrance, which bounces the top bar itself, so bouncing
    // here too would do it twice.
    if (animate && topBar) topBar->BounceAll();
    SwipeToTab(*promoTab, *currencyTab, false, animate);
}

// The mirror of PromoTab. The currency tab lies to the right of the promo tab, so it comes in from
// the right and pushes the other out to the left.
void IAPManager::CurrencyTab(bool animate) {
    if (currentTab == Tab::QuobsNTix) return;
    currentTab = Tab::QuobsNTix;
    if (bottomBar) bottomBar->SetActiveTab(false);
    if (animate && topBar) topBar->BounceAll();
    SwipeToTab(*currencyTab, *promoTab, true, animate);
}

// Slides one panel in while the other leaves on the opposite side. With a width of 1080 and
// fromRight set, the incoming panel goes from 1080 to 0 and the outgoing one from its place to
// -1080. Without animation the panels just change over and Entrance plays instead.
void IAPManager::SwipeToTab(ui::RectTransform& incoming, ui::RectTransform& outgoing, bool fromRight, bool animate) {
    const ui::RectTransform* parent = incoming.ParentRect();
    // The parent's width is the distance that takes a panel fully across; a panel without a parent
    // rect uses its own.
    const float width = parent ? parent->Size().x : incoming.Size().x;
    const bool isPromo = &incoming == promoTab.Get();
    incoming.GetObject().SetActive(true);
    if (!animate) {
        incoming.SetAnchoredX(0);
        outgoing.GetObject().SetActive(false);
        StartRoutine(Entrance(isPromo));
        return UpdateCurrencyAndNotification();
    }
    incoming.SetAnchoredX(fromRight ? width : -width);
    // After a quick switch back, the incoming panel may still be sliding out from the swipe
    // before. If that tween ran on, it would fight the new one, and its completion would hide the
    // tab now being shown.
    engine::CancelTweens(incoming.GetObject());
    engine::CancelTweens(outgoing.GetObject());
    Animate(incoming.GetObject())
        .MoveAnchored(incoming, {0, incoming.AnchoredPosition().y}, swipeDuration)
        .SetEase(Ease::OutCubic);
    // The outgoing panel stays active until its slide ends, so it is seen leaving. The callback
    // keeps a handle and tests it, as the object may be gone by then.
    Animate(outgoing.GetObject())
        .MoveAnchored(outgoing, {fromRight ? -width : width, outgoing.AnchoredPosition().y}, swipeDuration)
        .SetEase(Ease::OutCubic)
        .OnComplete([handle = engine::Ref(outgoing.GetObject())] {
            if (handle) handle->SetActive(false);
        });
    // The widgets start displaced towards the side the panel comes from, so with a positive push
    // amount they trail behind it.
    PushPivots(Pivots(isPromo), fromRight ? 1 : -1, isPromo ? promoPushAmount : currencyPushAmount);
    UpdateCurrencyAndNotification();
}

// The order of the list is the order of the animation, since PushPivots and Entrance turn the
// position into a delay. Absent widgets take no place, but inactive ones do.
std::vector<ui::RectTransform*> IAPManager::Pivots(bool isPromo) const {
    std::vector<ui::RectTransform*> pivots;
    if (isPromo) {
        for (const auto& pack : {starterPack, infiniteEnergyPack, megaStickerPack, noAdsPack}) Add(pivots, pack);
        Add(pivots, restoreButtonPromo);
        return pivots;
    }
    for (const auto& item : {energyShop1, energyShop2, energyShop3, goldShop1, goldShop2, goldShop3, adsSkipShop1,
                             adsSkipShop2, adsSkipShop3})
        Add(pivots, item);
    Add(pivots, energyAdsButton);
    Add(pivots, goldAdsButton);
    Add(pivots, restoreButtonCurrency);
    Add(pivots, offerwallButton);
    return pivots;
}

// Expects each pivot to rest at x = 0 in its parent. The delay grows with the position: with a
// stagger of 0.05, the third pivot starts 0.1 seconds after the first.
void IAPManager::PushPivots(const std::vector<ui::RectTransform*>& pivots, float direction, float amount) {
    for (size_t i = 0; i < pivots.size(); ++i) {
        ui::RectTransform& pivot = *pivots[i];
        engine::CancelTweens(pivot.GetObject());
        // Set at once and not after the delay, so a pivot waiting for its turn is already
        // displaced and does not jump when it starts.
        pivot.SetAnchoredX(direction * amount);
        Animate(pivot.GetObject())
            .MoveAnchored(pivot, {0, pivot.AnchoredPosition().y}, pushDuration)
            .SetDelay(pushStagger * float(i))
            .SetEase(Ease::OutBack);
    }
}

void IAPManager::PlayEntranceAnimation(bool isPromo) { StartRoutine(Entrance(isPromo)); }

engine::Routine IAPManager::Entrance(bool isPromo) {
    AWAIT(engine::WaitSeconds(entranceDelay));
    if (topBar) topBar->BounceAll();
    // Collected after the wait, so that no raw pointers are held while the routine is suspended.
    const auto pivots = Pivots(isPromo);
    for (size_t i = 0; i < pivots.size(); ++i) {
        engine::Object& item = pivots[i]->GetObject();
        engine::CancelTweens(item);
        // Shrunk before its delay begins, so an item does not show at full size while it waits to
        // pop in.
        item.SetLocalScale(entranceStartScale);
        Animate(item).Scale(1, entranceDuration).SetDelay(entranceStagger * float(i)).SetEase(Ease::OutBack);
    }
}

// Labels are picked from uiText by position: 0 energy, 1 gold, 2 tickets, 4 the reward header, 5
// the cost line of the ad buttons. Reordering that list changes the wording here. Without uiText
// the method leaves every box as it is, the starter pack's numbers included.
void IAPManager::RefreshButtonLabels() {
    if (!uiText) return;
    const auto label = [this](size_t index) { return TextAt(uiText, index, ""); };
    const std::string energy = label(0), gold = label(1), tickets = label(2);
    const std::pair<engine::Ref<ShopSectionHeader>, std::string> headers[] = {
        {energyHeader, energy}, {goldHeader, gold}, {adsSkipHeader, tickets}, {rewardHeader, label(4)}};
    for (const auto& [header, text] : headers)
        if (header) SetText(header->nameTMP, text);
    const std::pair<engine::Ref<IAPItemButton>, std::string> items[] = {
        {energyShop1, energy},   {energyShop2, energy},   {energyShop3, energy},
        {goldShop1, gold},       {goldShop2, gold},       {goldShop3, gold},
        {adsSkipShop1, tickets}, {adsSkipShop2, tickets}, {adsSkipShop3, tickets}};
    // Uses the same offset and order as WireButtons, so a button's amount and its product come
    // from the same table entry. An amount of 50 reads as 50, a space and the label.
    for (size_t i = 0; i < std::size(items); ++i)
        if (items[i].first) SetText(items[i].first->amountTMP, Amount(kShopProducts[4 + i].amount, items[i].second));
    // These are the constants that GetStarterPack grants, so changing one changes both the display
    // and the reward.
    if (starterPackAnim) {
        SetText(starterPackAnim->energyTMP, fmt::format("x {}", Reward_StarterEnergy));
        SetText(starterPackAnim->goldTMP, fmt::format("x {}", Reward_StarterGold));
        SetText(starterPackAnim->adsTixTMP, fmt::format("x {}", Reward_StarterAdsSkip));
    }
    for (const auto& [button, amount, name] :
         {std::tuple{energyAdsButton, Amount_EnergyAds, energy}, std::tuple{goldAdsButton, Amount_GoldAds, gold}}) {
        if (!button) continue;
        SetText(button->titleTMP, Amount(amount, name));
        SetText(button->costTMP, label(5));
    }
}

void IAPManager::RefreshAllPrices() {
    for (const auto& pack : {starterPack, infiniteEnergyPack, megaStickerPack, noAdsPack})
        if (pack) pack->RefreshPrice();
    for (const auto& item : {energyShop1, energyShop2, energyShop3, goldShop1, goldShop2, goldShop3, adsSkipShop1,
                             adsSkipShop2, adsSkipShop3})
        if (item) item->RefreshPrice();
}

// Redraws the counters and button states from the save, so callers change the save first. Grants
// call it whether or not the panel is open.
void IAPManager::UpdateCurrencyAndNotification() {
    const SaveManager::Data& save = SaveManager::data;
    if (topBar) topBar->UpdateAll(save.energy, save.gold, save.adsTicket);
    RefreshPacks();
    RefreshEnergyButtons();
    for (const auto& [button, left] :
         {std::pair{energyAdsButton, save.premiumData.energyAds}, std::pair{goldAdsButton, save.premiumData.goldAds}}) {
        if (!button) continue;
        // Shows the refills left out of the daily number; the notifier goes off when the count
        // reaches 0.
        button->SetAttempts(left, SaveManager::kDailyAdRefills);
        button->SetNotifier(left > 0);
    }
}

// An owned pack stays visible and only becomes unavailable. The no-ads pack is not in the list, so
// its state is not touched here.
void IAPManager::RefreshPacks() {
    const SaveManager::PremiumData& premium = SaveManager::data->premiumData;
    for (const auto& [pack, isOwned] :
         {std::pair{starterPack, premium.hasStarterPack}, std::pair{infiniteEnergyPack, premium.hasInfiniteEnergyPack},
          std::pair{megaStickerPack, premium.hasMegaStickerPack}}) {
        if (!pack) continue;
        pack->GetObject().SetActive(true);
        isOwned ? pack->SetUnavailable() : pack->SetAvailable();
    }
}

/// Energy is worth nothing to a player whose energy is endless, so it is not for sale then.
void IAPManager::RefreshEnergyButtons() {
    // GetInfiniteEnergy sets this flag before its refresh, so the three energy buttons lock as
    // soon as the pack is granted.
    const bool isEndless = SaveManager::data->premiumData.hasInfiniteEnergyPack;
    for (const auto& button : {energyShop1, energyShop2, energyShop3})
        if (button) isEndless ? button->SetUnavailable() : button->SetAvailable();
}

// BuyProductID turns the spinner on. Each way a purchase can end has to turn it off: the two early
// exits there, ProcessPurchase and both forms of OnPurchaseFailed.
void IAPManager::ShowSpinner(bool isShown) {
    if (!purchasedLoading) return;
    isShown ? purchasedLoading->Show() : purchasedLoading->Hide();
}
