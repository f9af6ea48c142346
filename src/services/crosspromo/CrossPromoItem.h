#pragma once

#include <optional>

#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "services/crosspromo/CrossPromoManager.h"

namespace VelomarkCrossPromo {

/// One view of a promotion (banner, icon, rectangle, popup or full screen): shows the prepared image, reports the
/// impression, and opens the app's store page when tapped. Made by the manager from its template on first use, and
/// active only while shown.
class CrossPromoItem : public engine::Component {
public:
    using AdDirection = CrossPromoManager::AdDirection;
    static constexpr const char* Exit = "Exit";
    static constexpr float kExitWaitSeconds = 0.1f;

    engine::Ref<ui::Image> promoImage;
    engine::Ref<engine::Animator> animatorController;

    /// Raised when a shown view closes without an animation.
    static inline engine::Event<> OnCloseCrossPromo;

    /// Decodes the image from the cache; false when it could not.
    bool SetData(const CrossPromoPromotedApplication& app, const CrossPromoMedia& media);
    void ShowItem(AdDirection direction, engine::Object* newParent);
    void ReportImpression();
    /// The close control: leaves the way it came.
    void HideItem() { HideItem(_showDirection); }
    void HideItem(AdDirection direction);
    /// The click control.
    void GoToGame();
    bool AnimatorIsPlaying() const;
    void FinishedHidingAnimation();

    bool IsLoaded() const { return _isLoaded; }
    bool IsShowing() const { return _isShowing; }

private:
    engine::Animator* FindAnimator();
    engine::Routine TrackImpression(std::string appName, std::string uri);
    engine::Routine WaitForExit();

    std::optional<CrossPromoPromotedApplication> _adApp;
    std::optional<CrossPromoMedia> _adMedia;
    AdDirection _showDirection = AdDirection::None;
    bool _isLoaded = false, _isShowing = false;
};

}  // namespace VelomarkCrossPromo
