/*
 * Stands between the game and the mediation managers. Awake starts mediation, and WireUpManagers
 * attaches the handlers once mediation is initialized. A request stores its callback, goes down to
 * the manager, and comes back as an event that spends the callback; a rewarded video's end is also
 * reported to analytics on the way. Banner calls pass straight through, and the offerwall has its
 * own component. Consent and age checks sit in the individual methods, so a new entry point needs
 * its own.
 */
#include "services/ads/ToolAdsManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "framework/consent/CCPA.h"
#include "services/ads/OfferwallService.h"
#include "services/analytics/VMAnalyticsAdapter.h"

using VeloFramework::ToolManagers::Ads::MediationAds;

// The constructor and destructor are defined here, where OfferwallService is a complete type; the
// header only forward-declares it.
ToolAdsManager::ToolAdsManager() = default;
ToolAdsManager::~ToolAdsManager() = default;

void ToolAdsManager::Awake() {
    // With the default flags the list holds rewarded video and interstitial, in that order, and no
    // banner.
    std::vector<engine::AdFormat> formats;
    if (_enableRewarded) formats.push_back(engine::AdFormat::RewardedVideo);
    if (_enableInterstitial) formats.push_back(engine::AdFormat::Interstitial);
    if (_enableBanner) formats.push_back(engine::AdFormat::Banner);
    _mediationAds = std::make_unique<MediationAds>();
    // Subscribing comes before Init, so that events raised during the start already find their
    // listeners.
    _mediationAds->Subscribe();
    _mediationAds->Init(formats);
    // Mediation may have been initialized before this handler was added, and then the event may
    // not come again. The direct call below covers that case, and WireUpManagers ignores a second
    // call.
    MediationAds::OnMediationInitialized().Add(this, [this] { WireUpManagers(); });
    if (MediationAds::Initialized()) WireUpManagers();
    if (_offerwallManager)
        _offerwallManager->onOfferwallCreditAvaible.Add(this,
                                                        [this](int amount) { OnOfferwallCreditReceived(amount); });
}

void ToolAdsManager::WireUpManagers() {
    // The exchange sets the flag and returns its old value, so only the first arrival attaches
    // handlers. Without it, the event and the direct call in Awake could both register them, and
    // one video could be reported twice.
    if (std::exchange(itsSubscribed, true)) return;
    if (auto* rewarded = RewardedManager()) {
        rewarded->onVideoAdHasEnded.Add(
            this, [this](const auto& placement, bool completed, const auto& name, const auto& error) {
                OnVideoHasFinished(placement, completed, name, error);
            });
        rewarded->onAdAvaible.Add(this, [this](bool status) { OnAdStatusChanged(status); });
    }
    if (auto* interstitial = InterstitialManager()) {
        interstitial->onInterstitialLoaded.Add(this, [this] { OnInterstitialLoaded(); });
        interstitial->onInterstitialOpened.Add(this, [this] { OnInterstitialShowed(); });
        interstitial->onInterstitialClicEvent.Add(this, [this] { OnInterstitialClicked(); });
        interstitial->onInterstitialClosed.Add(this, [this](bool closed) { OnInterstitialClosed(closed); });
    }
}

void ToolAdsManager::OnDisable() {
    // Goes first, so that a late initialization cannot attach the handlers again after they are
    // removed below.
    MediationAds::OnMediationInitialized().Remove(this);
    // Handlers are removed only if they were attached. With the flag down, ShowVideoAd ends each
    // request at once instead of starting a video whose end would not be heard here.
    if (std::exchange(itsSubscribed, false)) {
        if (auto* rewarded = RewardedManager()) {
            rewarded->onVideoAdHasEnded.Remove(this);
            rewarded->onAdAvaible.Remove(this);
        }
        if (auto* interstitial = InterstitialManager()) {
            interstitial->onInterstitialLoaded.Remove(this);
            interstitial->onInterstitialOpened.Remove(this);
            interstitial->onInterstitialClicEvent.Remove(this);
            interstitial->onInterstitialClosed.Remove(this);
        }
    }
    if (_mediationAds) _mediationAds->Unsubscribe();
    if (_offerwallManager) _offerwallManager->onOfferwallCreditAvaible.Remove(this);
}

void ToolAdsManager::OnApplicationPause(bool isPaused) {
    if (_mediationAds) _mediationAds->OnApplicationPause(isPaused);
}

void ToolAdsManager::ShowVideoAd(VideoEnd callback, const std::string& placementName) {
    // Must be stored before either path below, because the last line finishes the request within
    // this very call. A request still waiting loses its callback to the new one.
    _videoEndCallback = std::move(callback);
    if (itsSubscribed && RewardedManager()) return RewardedManager()->ShowRewardedVideo(placementName);
    // Without an attached rewarded manager the request ends immediately, not completed and with no
    // error, so analytics records it as Cancelled with status id 0.
    OnVideoHasFinished({}, false, "AdNotReady", std::nullopt);
}

void ToolAdsManager::OnVideoHasFinished(const engine::AdPlacement& placement, bool completed,
                                        const std::string& placementName, const std::optional<engine::AdError>& error) {
    // The service's default placement says nothing about what was asked for, so the requested name
    // replaces it: a request for "shop" that ends under DefaultRewardedVideo is reported as
    // "shop". Any other service name wins over the requested one.
    const PlacementReward reward(
        placement.placementName == "DefaultRewardedVideo" ? placementName : placement.placementName,
        placement.rewardName, placement.rewardAmount);
    engine::log::Info("Velo OnVideoHasFinished");
    // The loader is hidden on every ending, failed shows included, before the callback takes over.
    if (loaderObject) loaderObject->SetActive(false);
    if (!CCPA::isMinor()) {
        // An error outranks completion: with one, the status is Error and -1 even if completed is
        // true. Without one, completed gives 1 and anything else 0.
        const char* status = error ? "Error" : completed ? "Completed" : "Cancelled";
        const char* statusId = error ? "-1" : completed ? "1" : "0";
        VMAnalyticsAdapter::SendAppAnalytics("AdPlacement_Video",
                                             AnalyticsData{{"PlacementName", reward.PlacementName},
                                                           {"Error", error ? error->description : "0"},
                                                           {"Status", status},
                                                           {"StatusID", statusId}});
    }
    if (_videoEndCallback) _videoEndCallback.InvokeOnce(reward, completed);
    // Sent after the callback has run, and only for completed videos, while the report above
    // covers every ending.
    if (completed && !CCPA::isMinor())
        VMAnalyticsAdapter::SendAppAnalytics("AdWatched", AnalyticsData{{"placement", reward.PlacementName}});
}

void ToolAdsManager::OnAdStatusChanged(bool status) { onVideoAdAvaible.Invoke(status); }

bool ToolAdsManager::IsAdAvaible() const { return RewardedManager() && RewardedManager()->adReady(); }

// Asks the mediation port directly and so does not depend on the rewarded manager. It answers for
// the cap alone, not for whether a video is loaded.
bool ToolAdsManager::IsAdCappedAvailable(const std::string& placementName) const {
    return !engine::App().Port<engine::AdMediation>().IsPlacementCapped(placementName);
}

int ToolAdsManager::GetRewardVideoAd(const std::string& placementName) const {
    const auto placement = engine::App().Port<engine::AdMediation>().FindPlacement(placementName);
    // An unknown placement gives -1, which keeps it apart from a placement whose reward is 0.
    return placement ? placement->rewardAmount : -1;
}

void ToolAdsManager::ShowInterstitial(engine::Callback<bool> callback, const std::string& placement) {
    // A refused player's callback gets false right away and is not stored, so a callback already
    // waiting for a close is left alone.
    if (CCPA::isGDPRorCCPAOut() || CCPA::isMinor()) return callback(false);
    // LoadInterstitial writes to the same member, so the latest of the two calls decides who hears
    // the close.
    _onInterstitialClosedCallback = std::move(callback);
    if (auto* interstitial = InterstitialManager()) interstitial->ShowInterstitial(placement);
}

void ToolAdsManager::LoadInterstitial(engine::Action onLoaded, engine::Action onShow, engine::Action onClose) {
    if (CCPA::isGDPRorCCPAOut() || CCPA::isMinor()) return;
    _onInterstitialLoadedCallback = std::move(onLoaded);
    _onInterstitialShowedCallback = std::move(onShow);
    // The stored callback takes a flag and the caller's action does not, so the wrapper drops it:
    // onClose runs whether the close reports true or false.
    _onInterstitialClosedCallback = {this, [onClose](bool) { onClose(); }};
    if (auto* interstitial = InterstitialManager()) interstitial->LoadInterstitial();
}

// Callbacks are spent when their event arrives, so one left from an earlier load does not hear
// later ones.
void ToolAdsManager::OnInterstitialLoaded() { _onInterstitialLoadedCallback.InvokeOnce(); }
void ToolAdsManager::OnInterstitialShowed() { _onInterstitialShowedCallback.InvokeOnce(); }
void ToolAdsManager::OnInterstitialClicked() { _onIntertitialClickCallback.InvokeOnce(); }

void ToolAdsManager::OnInterstitialClosed(bool closed) { _onInterstitialClosedCallback.InvokeOnce(closed); }

bool ToolAdsManager::IsInterstitialAvaible() const { return InterstitialManager() && InterstitialManager()->IsReady(); }

void ToolAdsManager::ConfigureBanner(engine::BannerPosition position, const std::string& adSize,
                                     const std::string& placementName, bool displayOnLoad, bool respectSafeArea) {
    // The manager is null before Awake, among other cases. This call and the four below then do
    // nothing, so callers need not check first.
    if (auto* banner = BannerManager())
        banner->Configure(position, adSize, placementName, displayOnLoad, respectSafeArea);
}

void ToolAdsManager::LoadBanner() {
    if (auto* banner = BannerManager()) banner->Load();
}

void ToolAdsManager::ShowBanner() {
    if (auto* banner = BannerManager()) banner->ShowBanner();
}

void ToolAdsManager::HideBanner() {
    if (auto* banner = BannerManager()) banner->HideBanner();
}

void ToolAdsManager::DestroyBanner() {
    if (auto* banner = BannerManager()) banner->DestroyBanner();
}

void ToolAdsManager::ShowOfferwall(engine::Action callback) {
    onOfferwallLoadedS = std::move(callback);
    if (!_offerwallManager) return;
    // Removing before adding keeps a single registration. Otherwise a third show would run the
    // callback three times for one event.
    _offerwallManager->onOfferwallLoadedS.Remove(this);
    _offerwallManager->onOfferwallLoadedS.Add(this, [this] { OnOfferwallOpen(); });
    _offerwallManager->ShowOfferwall();
}

void ToolAdsManager::OnOfferwallOpen() { onOfferwallLoadedS(); }

void ToolAdsManager::OnOfferwallCreditReceived(int ammount) {
    // Only real gains are passed on: 50 reaches the listeners, while 0 and -5 stop here.
    if (ammount > 0) onOfferwallCreditAvaible.Invoke(ammount);
}
