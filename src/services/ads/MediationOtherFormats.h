#pragma once

#include <optional>

#include "engine/scene/Routine.h"
#include "services/ads/AdsServiceBase.h"

namespace VeloFramework::ToolManagers::Ads {

/// Interstitials: loads the first once the service has started, and the next after each close; a failed load is
/// tried again after 2, 4, 8 ... s until one succeeds.
class MediationInterstitialManager : public AdsServiceBase, public IAdsInterstitial {
public:
    /// Made once the service has started.
    std::optional<engine::InterstitialAd> interstitialAd;
    float timeoutInterstitial = 1;

    /// True after a close, false after a failed load.
    engine::Event<bool> onInterstitialClosed;
    engine::Event<> onInterstitialLoaded, onInterstitialOpened, onInterstitialClicEvent;

    void Subscribe();
    void Unsubscribe();
    void Load();
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement) override;
    bool IsReady() const;

private:
    void InterstitialAdReadyEvent(const std::string& info);
    void InterstitialAdLoadFailedEvent(const engine::AdError& error);
    void InterstitialAdShowSucceededEvent();
    void InterstitialAdClickedEvent();
    void InterstitialAdClosedEvent();
    engine::Routine TryLoadInterstitial();
    void RemoveAdHandlers();
};

/// A banner, which no screen of the game shows.
class MediationBannerManager : public AdsServiceBase, public IAdsBanner {
public:
    /// The banner that `Load` made, with what it was made with.
    std::optional<engine::BannerOptions> bannerAd;
    std::string AdSize = "BANNER";
    engine::BannerPosition BannerPosition = engine::BannerPosition::TopCenter;
    std::string PlacementName;
    bool DisplayOnLoad = true, RespectSafeArea = true;

    engine::Event<> OnBannerLoaded, OnBannerClicked;

    /// An empty size means the standard banner.
    void Configure(engine::BannerPosition position, const std::string& adSize, const std::string& placementName,
                   bool displayOnLoad, bool respectSafeArea);
    void Load();
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override { Destroy(); }
    void Destroy();
    void PauseAutoRefresh();
    void ResumeAutoRefresh();
    void Unsubscribe();

private:
    void AddEventHandlers();
    void RemoveEventHandlers();
};

}  // namespace VeloFramework::ToolManagers::Ads
