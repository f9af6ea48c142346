#pragma once

#include <functional>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "services/ads/MediationAds.h"

class OfferwallService;

/// What a finished rewarded video paid, as the facade reports it.
struct PlacementReward {
    std::string PlacementName, Type;
    double Amount = 0;

    PlacementReward() = default;
    PlacementReward(std::string placementName, std::string type, int amount)
        : PlacementName(std::move(placementName)), Type(std::move(type)), Amount(amount) {}
};

/// The framework's ad facade, reached as `Velo::Ads()`: it starts the mediation service with the formats it is set
/// to use, and turns each rewarded video's end into one call of the request's callback, with ad analytics on the way.
class ToolAdsManager : public engine::Component {
public:
    using Managers = VeloFramework::ToolManagers::Ads::MediationAds;
    using VideoEnd = engine::Callback<PlacementReward, bool>;

    engine::Ref<engine::Object> loaderObject;
    bool _enableRewarded = true, _enableInterstitial = true, _enableBanner = false;
    engine::Ref<OfferwallService> _offerwallManager;

    engine::Event<bool> onVideoAdAvaible;
    engine::Event<int> onOfferwallCreditAvaible;

    ToolAdsManager();
    ~ToolAdsManager() override;

    auto* RewardedManager() const { return _mediationAds ? _mediationAds->RewardedVideoManager() : nullptr; }
    auto* InterstitialManager() const { return _mediationAds ? _mediationAds->InterstitialManager() : nullptr; }
    auto* BannerManager() const { return _mediationAds ? _mediationAds->BannerManager() : nullptr; }

    // Rewarded videos. Every request that is made gets exactly one call of its callback, unless a later request
    // replaces it first.
    void ShowVideoAd(VideoEnd callback, const std::string& placementName);
    bool IsAdAvaible() const;
    bool IsAdCappedAvailable(const std::string& placementName) const;
    int GetRewardVideoAd(const std::string& placementName) const;

    // Interstitials, which minors and opted-out players never see.
    void ShowInterstitial(engine::Callback<bool> callback, const std::string& placement);
    void LoadInterstitial(engine::Action onLoaded, engine::Action onShow, engine::Action onClose);
    void SetInterstitialClickAction(engine::Action onClickCallback) {
        _onIntertitialClickCallback = std::move(onClickCallback);
    }
    bool IsInterstitialAvaible() const;

    // Banners, when the banner format is on.
    void ConfigureBanner(engine::BannerPosition position, const std::string& adSize, const std::string& placementName,
                         bool displayOnLoad, bool respectSafeArea);
    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    // The offerwall.
    void ShowOfferwall(engine::Action callback);

private:
    void Awake() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;

    void WireUpManagers();
    void OnVideoHasFinished(const engine::AdPlacement& placement, bool completed, const std::string& placementName,
                            const std::optional<engine::AdError>& error);
    void OnAdStatusChanged(bool status);
    void OnInterstitialLoaded();
    void OnInterstitialShowed();
    void OnInterstitialClicked();
    void OnInterstitialClosed(bool closed);
    void OnOfferwallCreditReceived(int ammount);
    void OnOfferwallOpen();

    std::unique_ptr<Managers> _mediationAds;
    VideoEnd _videoEndCallback;
    engine::Action _onIntertitialClickCallback, _onInterstitialLoadedCallback, _onInterstitialShowedCallback;
    engine::Callback<bool> _onInterstitialClosedCallback;
    engine::Action onOfferwallLoadedS;
    bool itsSubscribed = false;
};
