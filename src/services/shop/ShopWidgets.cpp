/*
 * Drives the cash shop's widgets: buttons that show a price and buy through IAPManager, currency
 * labels, floating pictures, a spinner and scroll snapping. A product button reads its suffix for
 * the price in Start and again on each press, so a suffix changed later needs RefreshPrice. Buying
 * only passes on the product's id, and no result comes back to the button. The floating pictures
 * and the bottom bar record their resting positions in Awake and place themselves from those, so
 * repeated moves do not add up.
 */
#include "services/shop/ShopWidgets.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Time.h"
#include "engine/ui/Layout.h"
#include "services/shop/IAPManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/Buttons.h"

namespace {

constexpr float kUnavailableAlpha = 0.75f;

// Without a manager the label keeps its present text, so a widget that starts before IAPManager
// exists needs a later RefreshPrice.
void SetPrice(const engine::Ref<ui::Text>& costTMP, const std::string& suffix) {
    if (costTMP && IAPManager::instance)
        costTMP->SetText(IAPManager::instance->GetProductPriceFromStore(IAPManager::ID(suffix)));
}

void BuySuffix(const std::string& suffix) {
    AudioManager::PlaySFX("select");
    if (IAPManager::instance) IAPManager::instance->BuyProductID(IAPManager::ID(suffix));
}

void SetAlpha(const engine::Ref<ui::CanvasGroup>& group, float alpha) {
    if (group) group->alpha = alpha;
}

}  // namespace

void ShopButton::SetPressable(bool pressable) {
    SetAlpha(canvasGroup, pressable ? 1 : kUnavailableAlpha);
    if (button) button->interactable = pressable;
}

void IAPItemButton::Start() {
    SetOnClick(button, this, [this] { Buy(); });
    RefreshPrice();
}

void IAPItemButton::RefreshPrice() { SetPrice(costTMP, productSuffix); }
void IAPItemButton::Buy() { BuySuffix(productSuffix); }

void IAPItemButton::SetAvailable() {
    SetAlpha(canvasGroup, 1);
    if (button) button->GetObject().SetActive(true);
}

// Takes the whole button object away, where the packs and ad refills only make theirs
// uninteractable through SetPressable.
void IAPItemButton::SetUnavailable() {
    SetAlpha(canvasGroup, kUnavailableAlpha);
    if (button) button->GetObject().SetActive(false);
}

void IAPPackButton::Start() {
    SetOnClick(button, this, [this] { Buy(); });
    RefreshPrice();
}

void IAPPackButton::RefreshPrice() { SetPrice(costTMP, productSuffix); }
void IAPPackButton::Buy() { BuySuffix(productSuffix); }

void IAPPackButton::SetAvailable() { SetPressable(true); }
void IAPPackButton::SetUnavailable() { SetPressable(false); }

void AdsShopButton::SetAttempts(int current, int max) {
    if (attemptTMP) attemptTMP->SetText(fmt::format("{}/{}", current, max));
}

void AdsShopButton::SetNotifier(bool active) {
    if (notifier) notifier->SetActive(active);
}

void AdsShopButton::SetAvailable() { SetPressable(true); }
void AdsShopButton::SetUnavailable() { SetPressable(false); }

void ShopTopBar::UpdateAll(int energy, int gold, int tickets) {
    if (energyTMP) energyTMP->SetText(std::to_string(energy));
    if (goldTMP) goldTMP->SetText(std::to_string(gold));
    if (ticketTMP) ticketTMP->SetText(std::to_string(tickets));
}

// With the default stagger the panels start 0, 0.06 and 0.12 seconds after the call.
void ShopTopBar::BounceAll() {
    BouncePanel(energyPanel, 0);
    BouncePanel(goldPanel, bounceStagger);
    BouncePanel(ticketPanel, bounceStagger * 2);
}

void ShopTopBar::BouncePanel(const engine::Ref<ui::RectTransform>& panel, float delay) {
    if (!panel) return;
    engine::Object& object = panel->GetObject();
    // A second bounce may arrive during the first. Dropping the old tweens and returning to scale
    // 1 makes it start from rest rather than from a half-grown panel.
    engine::CancelTweens(object);
    object.SetLocalScale(1);
    Animate(object)
        .Scale(bounceScale, bounceDuration)
        .SetDelay(delay)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this, handle = engine::Ref(object)] {
            // The way back begins once the growth is done, so a bounce lasts twice bounceDuration,
            // 0.24 seconds by default. OutBack dips slightly under 1 before it settles.
            if (handle) Animate(*handle).Scale(1, bounceDuration).SetEase(engine::Ease::OutBack);
        });
}

// Has to run before the first SetActiveTab, which moves these two images; afterwards a moved place
// would be recorded as the default.
void ShopBottomBar::Awake() {
    if (promoImage1) promoDefault_ = promoImage1->Rectangle().AnchoredPosition();
    if (tixImage1) tixDefault_ = tixImage1->Rectangle().AnchoredPosition();
}

// With the promotion open, promoImage1 goes to promoImage and tixImage1 to its recorded default;
// otherwise the two swap roles. If one of the four images is missing, neither moves, so the bar is
// not left half switched.
void ShopBottomBar::SetActiveTab(bool promoActive) {
    if (!promoImage1 || !tixImage1 || !promoImage || !tixImage) return;
    promoImage1->Rectangle().SetAnchoredPosition(promoActive ? promoImage->Rectangle().AnchoredPosition()
                                                             : promoDefault_);
    tixImage1->Rectangle().SetAnchoredPosition(promoActive ? tixDefault_ : tixImage->Rectangle().AnchoredPosition());
}

void ShopBottomBar::UpdateCurrency(int amount) {
    if (currencyTMP) currencyTMP->SetText(std::to_string(amount));
}

void ShopBottomBar::SetPromo(const engine::Sprite& sprite, const std::string& text) {
    if (promoImage) promoImage->SetSprite(sprite);
    if (promoTMP) promoTMP->SetText(text);
}

void FloatingGroup::Awake() {
    if (ui::RectTransform* group = Floating()) origin_ = group->GetObject().LocalPosition();
}

void FloatingGroup::Update() {
    ui::RectTransform* group = Floating();
    if (!group) return;
    // Speed is folded into the clock itself: at the default 1.2 a full cycle takes 2π / 1.2, about
    // 5.2 seconds. OnEnable sets the clock to 0, so the float restarts at its origin.
    t_ += engine::Time().deltaTime * speed;
    group->GetObject().SetLocalPosition(origin_ + engine::Vec2{0, std::sin(t_) * amplitude});
}

void MegaStickerPackButton::Awake() {
    FloatingGroup::Awake();
    // A missing prop still gets an entry, which keeps each origin at the same index as its prop.
    for (const auto& prop : props)
        propOrigins_.push_back(prop ? engine::Vec2(prop->GetObject().LocalPosition()) : engine::Vec2{0});
}

/// Here `speed` scales the phase rather than the clock.
void MegaStickerPackButton::Update() {
    // The clock stays in plain seconds because the pack and the props share it but multiply it by
    // different speeds.
    t_ += engine::Time().deltaTime;
    if (packGroup) packGroup->GetObject().SetLocalPosition(origin_ + engine::Vec2{0, amplitude * std::sin(t_ * speed)});
    for (size_t i = 0; i < props.size() && i < propOrigins_.size(); ++i) {
        if (!props[i]) continue;
        const float multiplier = i < propMultipliers.size() ? propMultipliers[i] : 1;
        // Each prop runs propPhaseStep ahead of the one before, so they rise in a wave: with the
        // defaults prop 2 is at sin(t_ + 0.8). A prop without a multiplier uses 1.
        const float lift = multiplier * propAmplitude * std::sin((t_ + propPhaseStep * float(i)) * propSpeed);
        props[i]->GetObject().SetLocalPosition(propOrigins_[i] + engine::Vec2{0, lift});
    }
}

void PurchasedLoading::Show() { GetObject().SetActive(true); }
void PurchasedLoading::Hide() { GetObject().SetActive(false); }

void PurchasedLoading::Update() {
    if (!loadingImage) return;
    engine::Object& image = loadingImage->GetObject();
    // Runs on deltaTime, so the spinner stands still whenever that is zero.
    image.SetLocalRotation(image.LocalRotation() - spinSpeed * engine::Time().deltaTime);
}

void RestorePurchaseButton::Start() {
    SetOnClick(button, this, [] {
        AudioManager::PlaySFX("select");
        if (IAPManager::instance) IAPManager::instance->RestorePurchases();
    });
}

void OfferwallButton::Start() {
    SetOnClick(button, this, [] { AudioManager::PlaySFX("select"); });
}

void ScrollViewSnapTo::SnapToTop() {
    if (!contentPanel) return;
    ui::UpdateLayout();
    contentPanel->SetAnchoredY(0);
}

void ScrollViewSnapTo::SnapTo(const ui::RectTransform& target, engine::Vec2 offset) {
    if (!contentPanel || !scrollRect) return;
    // The target's position is read next, and it would be out of date if the layout still had
    // changes to apply.
    ui::UpdateLayout();
    const float worldY = target.GetObject().Position().y + offset.y;
    const float localY = scrollRect->GetObject().InverseTransformPoint({0, worldY}).y;
    // Shifts the content by the target's height within the scroll view. A target at localY -300
    // with the content at 100 gives 400, which lifts the content by 300 and brings the target to
    // the view's origin.
    contentPanel->SetAnchoredY(contentPanel->AnchoredPosition().y - localY);
}
