#pragma once

#include "services/crosspromo/CrossPromoManager.h"

namespace VelomarkCrossPromo {

/// For testers: the handlers of the demonstration's buttons, each showing one view of the manager.
class CrossPromoExample : public engine::Component {
public:
    using AdDirection = CrossPromoManager::AdDirection;

    void ShowBanner() { Call(&CrossPromoManager::ShowBanner, AdDirection::None); }
    void ShowBannerAnimated() { Call(&CrossPromoManager::ShowBanner, AdDirection::Top); }
    void ShowIcon() { Call(&CrossPromoManager::ShowIcon, AdDirection::None); }
    void ShowIconAnimated() { Call(&CrossPromoManager::ShowIcon, AdDirection::Pop); }
    void ShowRectangle(bool animated) {
        Call(&CrossPromoManager::ShowRectangle, animated ? AdDirection::Pop : AdDirection::None);
    }
    void ShowPopup() { Call(&CrossPromoManager::ShowPopup, AdDirection::None); }
    void ShowPopupAnimated() { Call(&CrossPromoManager::ShowPopup, AdDirection::Pop); }
    void ShowFullscreen() {
        if (const auto manager = CrossPromoManager::Instance()) manager->ShowFullscreen();
    }

private:
    static void Call(bool (CrossPromoManager::*show)(AdDirection), AdDirection direction) {
        if (const auto manager = CrossPromoManager::Instance()) (manager.Get()->*show)(direction);
    }
};

/// Scales its object with the screen's longer side, from the size that its layout was made for.
class CrossPromoScaler : public engine::Component {
public:
    engine::Vec2 originalSize{1024, 768};

private:
    void Start() override;
};

}  // namespace VelomarkCrossPromo
