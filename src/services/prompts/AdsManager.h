#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/popups/GamePopUp.h"

/// The one way for game code to ask for a rewarded ad. It stages the caller's actions, lets a player with ad-skip
/// tickets spend one instead of watching, and otherwise plays a video through `Velo::Ads()`. The success action
/// runs at most once per request; a video that does not pay runs nothing but the optional `onUnpaid`.
class AdsManager : public GamePopUp {
public:
    using Action = std::function<void()>;

    static inline engine::Ref<AdsManager> instance;

    engine::Ref<ui::Button> closeButton, popUpYesButton, popUpNoButton;
    engine::Ref<ui::Text> adsTicketQty;

    /// Honours the no-ads purchase, and offers a ticket when the player has one.
    void OpenAndStageAdsAction(const std::string& analyticID, Action successAction, Action rejectAction);
    /// Plays a video at once: no ticket, no no-ads shortcut. `onUnpaid` runs when the video ends without paying.
    void ForceAndStageAdsAction(const std::string& analyticID, Action successAction, Action rejectAction,
                                Action onUnpaid = {});

    void ShowRewardedAd();
    void OpenAdPrompt();
    void CloseAdPrompt();
    void SelectYesUseAdsTicket();
    void SelectWatchAds();

private:
    void Awake() override { instance = this; }
    void Start() override;
    void Stage(const std::string& analyticID, Action successAction, Action rejectAction, Action onUnpaid);
    /// A press on a prompt that is not up, or is on its way out, has been answered already.
    bool IsAnswerable() const { return IsShown() && !IsClosing(); }

    Action successAction, rejectAction, onUnpaid_;
    std::string analyticID;
    /// Counts requests, so that the end of a replaced one is dropped.
    int request_ = 0;
};
