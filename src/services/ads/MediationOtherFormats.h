#pragma once

#include "engine/scene/Routine.h"
#include "services/ads/AdsServiceBase.h"

namespace VeloFramework::ToolManagers::Ads {

/// Interstitials: loads the first once the service has started, and the next after each close; a failed load is
/// tried again after 2, 4, 8 ... s until one succeeds.
class MediationInterstitialManager : public AdsServiceBase, public IAdsInterstitial {
public:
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
    engine::Routine TryLoadInterstitial();
    void RemoveAdHandlers();

    bool hasAd_ = false;
};

/// A banner, which no screen of the game shows.
class MediationBannerManager : public AdsServiceBase, public IAdsBanner {
public:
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
    void OnEvent(const std::string& name, const std::string& info);

    bool hasBanner_ = false;
};

}  // namespace VeloFramework::ToolManagers::Ads
