/*
 * Runs interstitials and banners on the mediation service, registering each manager's handlers
 * under its own address. Interstitials form a loop: the start event makes the ad and loads it, a
 * close loads the next one, and a failed load starts a delayed retry. Banners are driven by the
 * caller: Configure stores the settings and Load builds the banner from them. Until Load has run,
 * the show, hide and refresh calls do nothing.
 */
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
    // The ad and its handlers are made only when the service reports its start, so before that
    // IsReady is false and a show does nothing.
    MediationAds::OnMediationInitialized().Add(this, [this] { Load(); });
}

void MediationInterstitialManager::Unsubscribe() {
    MediationAds::OnMediationInitialized().Remove(this);
    // The ad handlers are added together with the ad, so without an ad there are none to remove.
    if (interstitialAd) RemoveAdHandlers();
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
    // Clears the handlers of an earlier Load before new ones are added under the same key. This
    // also ends the subscription to the start event; later loads come from closes and retries.
    if (interstitialAd) Unsubscribe();
    interstitialAd = engine::InterstitialAd{InterstitialUnit()};
    engine::AdMediation& service = Service();
    service.onInterstitialLoaded.Add(this, [this](const std::string& info) { InterstitialAdReadyEvent(info); });
    service.onInterstitialLoadFailed.Add(
        this, [this](const engine::AdError& error) { InterstitialAdLoadFailedEvent(error); });
    service.onInterstitialDisplayed.Add(this, [this] { InterstitialAdShowSucceededEvent(); });
    service.onInterstitialClicked.Add(this, [this] { InterstitialAdClickedEvent(); });
    service.onInterstitialClosed.Add(this, [this] { InterstitialAdClosedEvent(); });
    // The request goes out after the handlers are in place, so that a quick answer is not missed.
    service.LoadInterstitial(interstitialAd->adUnitId);
}

void MediationInterstitialManager::InterstitialAdReadyEvent(const std::string& info) {
    engine::log::Info("[MediationInterstitialManager] : {0}", info);
    timeoutInterstitial = 1;
    onInterstitialLoaded.Invoke();
}

void MediationInterstitialManager::InterstitialAdLoadFailedEvent(const engine::AdError& error) {
    engine::log::Error("[MediationInterstitialManager] : {0} {1}", error.code, error.description);
    // Each failed load comes through here, retries included, so a listener can get false although
    // no ad was on screen.
    onInterstitialClosed.Invoke(false);
    engine::ThisDevice().SetScreenOrientation(originalScreenOrientation);
    engine::StartTask(this, TryLoadInterstitial());
}

void MediationInterstitialManager::InterstitialAdShowSucceededEvent() {
    engine::log::Info("InterstitialAdShowSucceededEvent");
    onInterstitialOpened.Invoke();
}

void MediationInterstitialManager::InterstitialAdClickedEvent() {
    engine::log::Info("InterstitialAdClickedEvent");
    onInterstitialClicEvent.Invoke();
}

void MediationInterstitialManager::InterstitialAdClosedEvent() {
    engine::log::Info("InterstitialAdClosedEvent");
    // The next ad is requested before the listeners hear of the close, so its loading does not
    // wait for their work.
    LoadInterstitial();
    onInterstitialClosed.Invoke(true);
    engine::ThisDevice().SetScreenOrientation(originalScreenOrientation);
}

engine::Routine MediationInterstitialManager::TryLoadInterstitial() {
    // Starting from 1 the waits are 2, 4, 8 s; a loaded ad sets the value back to 1, so the next
    // failure waits 2 s again.
    timeoutInterstitial = NextRetryWait(timeoutInterstitial);
    AWAIT(engine::WaitRealSeconds(timeoutInterstitial));
    LoadInterstitial();
}

void MediationInterstitialManager::LoadInterstitial() {
    engine::log::Info("LoadInterstitial");
    // Before Load has made the ad there is no unit to ask for, and the call only logs.
    if (interstitialAd) Service().LoadInterstitial(interstitialAd->adUnitId);
}

bool MediationInterstitialManager::IsReady() const {
    return interstitialAd && Service().IsInterstitialReady(interstitialAd->adUnitId);
}

void MediationInterstitialManager::ShowInterstitial(const std::string& placement) {
    // Asked once, so that the log and the decision use the same answer. The cap is only logged and
    // does not hold the show back. With no ad ready the call ends without raising an event.
    const bool isReady = IsReady();
    engine::log::Info("Interstitial ready: {0} capped: {1}", isReady, Service().IsPlacementCapped(placement));
    if (isReady) Service().ShowInterstitial(interstitialAd->adUnitId, placement);
}

void MediationBannerManager::Configure(engine::BannerPosition position, const std::string& adSize,
                                       const std::string& placementName, bool displayOnLoad, bool respectSafeArea) {
    // These values take effect at the next Load; a banner that already exists is not changed here.
    BannerPosition = position;
    AdSize = adSize.empty() ? "BANNER" : adSize;
    PlacementName = placementName;
    DisplayOnLoad = displayOnLoad;
    RespectSafeArea = respectSafeArea;
}

void MediationBannerManager::Load() {
    if (bannerAd) {
        // The handlers go first, so that nothing raised while the old banner is destroyed reaches
        // this manager.
        RemoveEventHandlers();
        Service().DestroyBanner();
    }
    bannerAd = engine::BannerOptions{engine::Deployment().Get("bannerAdUnit"),
                                     AdSize,
                                     BannerPosition,
                                     PlacementName,
                                     DisplayOnLoad,
                                     RespectSafeArea};
    Service().CreateBanner(*bannerAd);
    // Added between creation and loading, so that the result of the first load is heard.
    AddEventHandlers();
    Service().LoadBanner();
}

void MediationBannerManager::AddEventHandlers() {
    engine::AdMediation& service = Service();
    // Captures nothing, so the handlers below can hold copies of it after this method has
    // returned.
    const auto log = [](const char* name, const std::string& info) {
        engine::log::Info("[MediationBannerManager]: {} {}", name, info);
    };
    service.onBannerLoaded.Add(this, [this, log](const std::string& info) {
        log("BannerOnAdLoadedEvent", info);
        OnBannerLoaded.Invoke();
    });
    // A failed banner load ends in the log: no event is raised and no retry is started here.
    service.onBannerLoadFailed.Add(this, [](const std::string& message) {
        engine::log::Error("[MediationBannerManager]: BannerOnAdLoadFailedEvent {}", message);
    });
    service.onBannerClicked.Add(this, [this, log](const std::string& info) {
        log("BannerOnAdClickedEvent", info);
        OnBannerClicked.Invoke();
    });
    service.onBannerDisplayed.Add(this, [log](const std::string& info) { log("BannerOnAdDisplayedEvent", info); });
    service.onBannerDisplayFailed.Add(
        this, [log](const std::string& message) { log("BannerOnAdDisplayFailedEvent", message); });
    service.onBannerCollapsed.Add(this, [log](const std::string& info) { log("BannerOnAdCollapsedEvent", info); });
    service.onBannerLeftApplication.Add(
        this, [log](const std::string& info) { log("BannerOnAdLeftApplicationEvent", info); });
    service.onBannerExpanded.Add(this, [log](const std::string& info) { log("BannerOnAdExpandedEvent", info); });
}

void MediationBannerManager::RemoveEventHandlers() {
    engine::AdMediation& service = Service();
    // One loop can cover these events because they share a single type. Each event added in
    // AddEventHandlers needs its place in this list, or its handler outlives the removal.
    for (auto* event : {&service.onBannerLoaded, &service.onBannerLoadFailed, &service.onBannerClicked,
                        &service.onBannerDisplayed, &service.onBannerDisplayFailed, &service.onBannerCollapsed,
                        &service.onBannerLeftApplication, &service.onBannerExpanded})
        event->Remove(this);
}

void MediationBannerManager::ShowBanner() {
    if (bannerAd) Service().ShowBanner();
}

void MediationBannerManager::HideBanner() {
    if (bannerAd) Service().HideBanner();
}

void MediationBannerManager::PauseAutoRefresh() {
    if (bannerAd) Service().SetBannerRefresh(false);
}

void MediationBannerManager::ResumeAutoRefresh() {
    if (bannerAd) Service().SetBannerRefresh(true);
}

void MediationBannerManager::Destroy() {
    // A repeated call finds no banner and returns. The reset at the end turns the show, hide and
    // refresh calls into no-ops until the next Load.
    if (!bannerAd) return;
    RemoveEventHandlers();
    Service().DestroyBanner();
    bannerAd.reset();
}

void MediationBannerManager::Unsubscribe() {
    // Unlike Destroy, this leaves the banner and its options in place and takes away only the
    // handlers.
    if (bannerAd) RemoveEventHandlers();
}

}  // namespace VeloFramework::ToolManagers::Ads
