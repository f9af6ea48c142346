#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

// The small parts of the cash shop's panel.

/// A press of the shop on a pivot of its own, with the group that dims it.
class ShopButton : public engine::Component {
public:
    engine::Ref<ui::RectTransform> pivot;
    engine::Ref<ui::CanvasGroup> canvasGroup;
    engine::Ref<ui::Button> button;

protected:
    /// Alpha 1 and pressable, or dimmed and not; it stays in sight either way.
    void SetPressable(bool pressable);
};

/// A product of the currency tab: its price from the store, and a press that buys it.
class IAPItemButton : public ShopButton {
public:
    std::string productSuffix;
    engine::Ref<ui::Text> costTMP, amountTMP;

    void RefreshPrice();
    void Buy();
    /// Alpha 1 with its button, or dimmed and without it.
    void SetAvailable();
    void SetUnavailable();

private:
    void Start() override;
};

/// A pack of the promotion tab, which stays in sight but cannot be pressed once it is owned.
class IAPPackButton : public ShopButton {
public:
    std::string productSuffix;
    engine::Ref<ui::Text> titleTMP, costTMP;

    void RefreshPrice();
    void Buy();
    void SetAvailable();
    void SetUnavailable();

private:
    void Start() override;
};

/// An ad refill: "2/3" left today, with a notifier while any are.
class AdsShopButton : public ShopButton {
public:
    engine::Ref<engine::Object> notifier;
    engine::Ref<ui::Text> attemptTMP, titleTMP, costTMP;

    void SetAttempts(int current, int max);
    void SetNotifier(bool active);
    void SetAvailable();
    void SetUnavailable();
};

class ShopSectionHeader : public engine::Component {
public:
    engine::Ref<ui::Text> nameTMP;
};

/// The player's energy, gold and tickets over the shop, which bounce when a tab changes.
class ShopTopBar : public engine::Component {
public:
    engine::Ref<ui::RectTransform> energyPanel, goldPanel, ticketPanel;
    engine::Ref<ui::Text> energyTMP, goldTMP, ticketTMP;
    float bounceScale = 1.08f, bounceDuration = 0.12f, bounceStagger = 0.06f;

    void UpdateAll(int energy, int gold, int tickets);
    void BounceAll();
    void BouncePanel(const engine::Ref<ui::RectTransform>& panel, float delay);
};

/// The two tabs' buttons with a highlight that slides to the open one, and the way back to the menu.
class ShopBottomBar : public engine::Component {
public:
    engine::Ref<ui::Image> promoImage, promoImage1, tixImage, tixImage1;
    engine::Ref<ui::Text> promoTMP, currencyTMP;
    engine::Ref<ui::Button> mainMenuButton;

    void SetActiveTab(bool promoActive);
    void UpdateCurrency(int amount);
    void SetPromo(const engine::Sprite& sprite, const std::string& text);

private:
    void Awake() override;

    engine::Vec2 promoDefault_{0}, tixDefault_{0};
};

/// A pack's picture that floats up and down while the widget is enabled.
class FloatingGroup : public engine::Component {
public:
    float amplitude = 8, speed = 1.2f;

protected:
    /// The group that floats; none for a widget without one.
    virtual ui::RectTransform* Floating() const = 0;
    void Awake() override;
    void OnEnable() override { t_ = 0; }
    void Update() override;

    float t_ = 0;
    engine::Vec2 origin_{0};
};

class StarterPackButton : public FloatingGroup {
public:
    engine::Ref<ui::RectTransform> characterGroup;
    engine::Ref<ui::Text> energyTMP, goldTMP, adsTixTMP;

private:
    ui::RectTransform* Floating() const override { return characterGroup.Get(); }
};

class EnergyPackButton : public FloatingGroup {
public:
    engine::Ref<ui::RectTransform> teslaGroup;

private:
    ui::RectTransform* Floating() const override { return teslaGroup.Get(); }
};

/// The pack floats, and its props each at their own pace.
class MegaStickerPackButton : public FloatingGroup {
public:
    engine::Ref<ui::RectTransform> packGroup;
    std::vector<engine::Ref<ui::RectTransform>> props;
    std::vector<float> propMultipliers;
    float propAmplitude = 5, propSpeed = 1, propPhaseStep = 0.4f;

private:
    ui::RectTransform* Floating() const override { return packGroup.Get(); }
    void Awake() override;
    void Update() override;

    std::vector<engine::Vec2> propOrigins_;
};

/// A spinner over the shop while a purchase runs, which takes every touch.
class PurchasedLoading : public engine::Component {
public:
    engine::Ref<ui::Button> block;
    engine::Ref<ui::Image> loadingImage;
    float spinSpeed = 360;

    void Show();
    void Hide();
    bool IsShown() const { return GetObject().ActiveSelf(); }

private:
    void Update() override;
};

class RestorePurchaseButton : public ShopButton {
public:
private:
    void Start() override;
};

/// Plays its click; the offerwall opens from nowhere in the shop.
class OfferwallButton : public ShopButton {
public:
private:
    void Start() override;
};

class ScrollViewSnapTo : public engine::Component {
public:
    engine::Ref<ui::ScrollView> scrollRect;
    engine::Ref<ui::RectTransform> contentPanel;

    void SnapToTop();
    void SnapTo(const ui::RectTransform& target, engine::Vec2 offset);
};
