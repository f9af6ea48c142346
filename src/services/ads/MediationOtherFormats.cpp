#include "services/ads/MediationOtherFormats.h"

#include "engine/core/Log.h"
#include "engine/storage/Deployment.h"
#include "services/ads/AdPrivacy.h"
#include "services/ads/MediationAds.h"

namespace VeloFramework::ToolManagers::Ads {
namespace {

const std::string& InterstitialUnit() { return engine::Deployment().Get("interstitialAdUnit"); }

}  // namespace

void MediationInterstitialManager::Subscribe() {
    MediationAds::OnMediationInitialized().Add(this, [this] { Load(); });
}

void MediationInterstitialManager::Unsubscribe() {
    MediationAds::OnMediationInitialized().Remove(this);
    if (hasAd_) RemoveAdHandlers();
}

void MediationInterstitialManager::RemoveAdHandlers() {
    engine::AdMediation& service = Service();
    service.onInterstitialLoaded.Remove(this);
    service.onInterstitialLoadFailed.Remove(this);
    service.onInterstitialDisplayed.Remove(this);
    service.onInterstitialClicked.Remove(this);
    service.onInterstitialClosed.Remove(this);
}

void MediationInterstitialManager::Load() {
    if (hasAd_) Unsubscribe();
    hasAd_ = true;
    engine::AdMediation& service = Service();
    service.onInterstitialLoaded.Add(this, [this](const std::string& info) {
        engine::log::Info("[MediationInterstitialManager] : {}", info);
        timeoutInterstitial = 1;
        onInterstitialLoaded.Invoke();
    });
    service.onInterstitialLoadFailed.Add(this, [this](const engine::AdError& error) {
        engine::log::Error("[MediationInterstitialManager] : {} {}", error.code, error.description);
        onInterstitialClosed.Invoke(false);
        engine::ThisDevice().SetScreenOrientation(originalScreenOrientation);
        engine::StartTask(this, TryLoadInterstitial());
    });
    service.onInterstitialDisplayed.Add(this, [this] {
        engine::log::Info("InterstitialAdShowSucceededEvent");
        onInterstitialOpened.Invoke();
    });
    service.onInterstitialClicked.Add(this, [this] {
        engine::log::Info("InterstitialAdClickedEvent");
        onInterstitialClicEvent.Invoke();
    });
    service.onInterstitialClosed.Add(this, [this] {
        engine::log::Info("InterstitialAdClosedEvent");
        LoadInterstitial();
        onInterstitialClosed.Invoke(true);
        engine::ThisDevice().SetScreenOrientation(originalScreenOrientation);
    });
    service.LoadInterstitial(InterstitialUnit());
}

engine::Routine MediationInterstitialManager::TryLoadInterstitial() {
    timeoutInterstitial = NextRetryWait(timeoutInterstitial);
    AWAIT(engine::WaitRealSeconds(timeoutInterstitial));
    LoadInterstitial();
}

void MediationInterstitialManager::LoadInterstitial() {
    engine::log::Info("LoadInterstitial");
    Service().LoadInterstitial(InterstitialUnit());
}

bool MediationInterstitialManager::IsReady() const {
    return hasAd_ && Service().IsInterstitialReady(InterstitialUnit());
}

void MediationInterstitialManager::ShowInterstitial(const std::string& placement) {
    const bool isReady = IsReady();
    engine::log::Info("Interstitial ready: {} capped: {}", isReady, Service().IsPlacementCapped(placement));
    if (isReady) Service().ShowInterstitial(InterstitialUnit(), placement);
}

void MediationBannerManager::Configure(engine::BannerPosition position, const std::string& adSize,
                                       const std::string& placementName, bool displayOnLoad, bool respectSafeArea) {
    BannerPosition = position;
    AdSize = adSize.empty() ? "BANNER" : adSize;
    PlacementName = placementName;
    DisplayOnLoad = displayOnLoad;
    RespectSafeArea = respectSafeArea;
}

void MediationBannerManager::Load() {
    if (hasBanner_) Destroy();
    Service().CreateBanner({engine::Deployment().Get("bannerAdUnit"), AdSize, BannerPosition, PlacementName,
                            DisplayOnLoad, RespectSafeArea});
    hasBanner_ = true;
    Service().onBannerEvent.Add(this,
                                [this](const std::string& name, const std::string& info) { OnEvent(name, info); });
    Service().LoadBanner();
}

void MediationBannerManager::OnEvent(const std::string& name, const std::string& info) {
    const std::string line = fmt::format("[MediationBannerManager]: {} {}", name, info);
    name == "BannerOnAdLoadFailedEvent" ? engine::log::Error(line) : engine::log::Info(line);
    if (name == "BannerOnAdLoadedEvent") OnBannerLoaded.Invoke();
    if (name == "BannerOnAdClickedEvent") OnBannerClicked.Invoke();
}

void MediationBannerManager::ShowBanner() {
    if (hasBanner_) Service().ShowBanner();
}

void MediationBannerManager::HideBanner() {
    if (hasBanner_) Service().HideBanner();
}

void MediationBannerManager::PauseAutoRefresh() {
    if (hasBanner_) Service().SetBannerRefresh(false);
}

void MediationBannerManager::ResumeAutoRefresh() {
    if (hasBanner_) Service().SetBannerRefresh(true);
}

void MediationBannerManager::Destroy() {
    if (!std::exchange(hasBanner_, false)) return;
    Unsubscribe();
    Service().DestroyBanner();
}

void MediationBannerManager::Unsubscribe() { Service().onBannerEvent.Remove(this); }

}  // namespace VeloFramework::ToolManagers::Ads
