/*
 * Runs rewarded videos, interstitials and offerwall answers over the engine's mediation service
 * and passes the outcomes on as its own events. OnEnable connects the service's callbacks; StartUp
 * waits for the player's age, sets the privacy values, initializes the service and starts the
 * readiness polling. ShowVideo mutes the sound and opens a video, after which the reward and the
 * closing arrive as separate callbacks. The flags videoended, videoclosed and adPlaying are shared
 * between these steps, and the reward is announced only after the closing.
 */
#include "services/oldads/AdsManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/storage/Deployment.h"
#include "engine/storage/Preferences.h"
#include "framework/consent/CCPA.h"
#include "services/ads/AdPrivacy.h"
#include "services/ads/MediationAds.h"
#include "services/analytics/AppAnalyticsManager.h"
#include "services/analytics/VMAnalyticsAdapter.h"

namespace Velomark::Ads {
namespace {

/// Built for Android, whose key it takes.
constexpr bool kRunsOnAndroid = true;

engine::AdMediation& Service() { return engine::App().Port<engine::AdMediation>(); }
// Without a stored age this yields kAgeUnknown, the value that keeps StartUp waiting.
int StoredAge() { return engine::Prefs().GetInt(CCPA::kAgeKey, AdsManager::kAgeUnknown); }

}  // namespace

std::string AdsManager::Name() const { return GetObject().name + " (Velomark.Ads.AdsManager)"; }

bool AdsManager::adReady() const { return Service().IsRewardedVideoAvailable(); }

// Asks about the same ad unit that LoadInterstitial and ShowInsterstitial use; all three read it
// from the deployment settings.
bool AdsManager::interstitialReady() const {
    return Service().IsInterstitialReady(engine::Deployment().Get("interstitialAdUnit"));
}

// Translates the service's callbacks into this class's events. Handlers are registered under
// `this`, the key by which OnDisable removes them.
void AdsManager::OnEnable() {
    engine::AdMediation& service = Service();
    // Captures nothing and sets only a static flag, so it does not depend on the state of this
    // component.
    service.onInitSucceeded.Add(this, [](const std::string&) { initialized_ = true; });
    service.onRewardedOpened.Add(this, [] { engine::log::Info("RewardedVideoAdOpenedEvent"); });
    service.onRewardedClosed.Add(this, [this] { MediatorVideoClosed(); });
    service.onRewardedAvailable.Add(this, [this](const std::string& info) { AdAvailable(info); });
    service.onRewarded.Add(this, [this](const Placement& placement) { AdFinished(placement); });
    service.onRewardedShowFailed.Add(this, [this](const engine::AdError& error) { MediatorVideoFailedEnd(error); });
    service.onInterstitialLoaded.Add(this, [this](const std::string&) { onInterstitialLoaded.Invoke(); });
    // Failing to load is reported through the closed event too. Its first argument tells the cases
    // apart: true for an interstitial that was really closed, false with an error for one that
    // failed to load or to show.
    service.onInterstitialLoadFailed.Add(this, [this](const engine::AdError& error) {
        engine::log::Info("InterstitialAdLoadFailedEvent");
        onInterstitialClosed.Invoke(false, error);
        BackToPortrait();
    });
    service.onInterstitialDisplayed.Add(this, [this] {
        engine::log::Info("InterstitialAdShowSucceededEvent");
        onInterstitialOpened.Invoke();
    });
    service.onInterstitialShowFailed.Add(this, [this](const engine::AdError& error) {
        engine::log::Info("InterstitialAdShowFailedEvent");
        onInterstitialClosed.Invoke(false, error);
    });
    service.onInterstitialClicked.Add(this, [this] {
        engine::log::Info("InterstitialAdClickedEvent");
        onInterstitialClicEvent.Invoke();
    });
    service.onInterstitialClosed.Add(this, [this] {
        engine::log::Info("InterstitialAdClosedEvent");
        onInterstitialClosed.Invoke(true, std::nullopt);
        BackToPortrait();
    });
    service.onImpression.Add(this, ImpressionSuccessEventMediatorAnalytics);
}

void AdsManager::OnDisable() {
    // Only the start-up's answer is still heard, so that `initialized` stays true.
    engine::AdMediation& service = Service();
    // These five events take no arguments and so share one type, which lets a single loop handle
    // them. The others differ in their parameters and are removed one by one.
    for (auto* event : {&service.onRewardedOpened, &service.onRewardedClosed, &service.onInterstitialDisplayed,
                        &service.onInterstitialClicked, &service.onInterstitialClosed})
        event->Remove(this);
    service.onRewardedAvailable.Remove(this);
    service.onRewarded.Remove(this);
    service.onRewardedShowFailed.Remove(this);
    service.onInterstitialLoaded.Remove(this);
    service.onInterstitialLoadFailed.Remove(this);
    service.onInterstitialShowFailed.Remove(this);
    service.onImpression.Remove(this);
}

void AdsManager::OnApplicationPause(bool isPaused) { Service().SetPaused(isPaused); }

// The order matters: the age has to be known before ApplyPrivacy can choose between minor and
// adult, and the metadata, consent and segment are set before Initialize, so that the service
// starts with them. Until an age below kAgeUnknown is stored, the routine keeps waiting and no ads
// are initialized.
engine::Routine AdsManager::StartUp() {
    AWAIT(engine::NextFrame());
    originalScreenOrientation = engine::ThisDevice().ScreenOrientation();
    platformAppKey = engine::Deployment().Get(kRunsOnAndroid ? "olderAdAppKeyAndroid" : "olderAdAppKeyOther");
    while (StoredAge() >= kAgeUnknown) AWAIT(engine::WaitSeconds(kAgeWaitSeconds));
    engine::log::Info("...");
    Service().SetMetadata("AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_T");
    ApplyPrivacy(CCPA::isMinor());
    Service().SetClientSideCallbacks(true);
    Service().SetMetadata("Facebook_IS_CacheFlag", "IMAGE");
    Service().Initialize(platformAppKey, {engine::AdFormat::RewardedVideo, engine::AdFormat::Interstitial});
    engine::log::Info("...");
    StartRoutine(CheckAvailability());
    Service().ValidateIntegration();
}

// Gives the service the shared privacy metadata, the consent and the player's segment. Consent is
// the opposite of being a minor and is set when the "is_child_directed" entry comes by, so it
// depends on that key being in the list.
void AdsManager::ApplyPrivacy(bool isMinor) {
    for (const auto& [key, value] : VeloFramework::ToolManagers::Ads::SharedPrivacyMetadata(isMinor)) {
        Service().SetMetadata(key, value);
        if (key == "is_child_directed") Service().SetConsent(!isMinor);
    }
    CreateSegment(isMinor ? "minorUsers" : "adultUsers");
    // Minors leave here, so no user id derived from the device is set for them.
    if (isMinor) return;
    Service().SetUserId(UserIdFrom(engine::ThisDevice().Info().uniqueId));
    engine::Prefs().SetString("ADID", "");
}

// Reorders the identifier by taking out one character per round, at position k modulo the
// remaining length, and drops the dashes. "ab-cd" gives up 'a', '-', 'd', 'c' and 'b' in turn,
// which makes "adcb". The same device always gets the same id, so changing the steps would change
// the id of existing players. An empty identifier gives an empty id.
std::string AdsManager::UserIdFrom(const std::string& uniqueIdentifier) {
    std::string left = uniqueIdentifier, id;
    for (size_t k = 0; !left.empty(); ++k) {
        const size_t at = k % left.size();
        if (left[at] != '-') id += left[at];
        left.erase(at, 1);
    }
    return id;
}

void AdsManager::CreateSegment(const std::string& segmentString) {
    Service().SetSegment({segmentString, 0, StoredAge(), engine::Prefs().GetInt("PremiumUser", 0)});
}

// Polls readiness for as long as the routine runs and reports only the change from not ready to
// ready. The readings no, yes, yes, no, yes lead to two reports. The waits use real time.
engine::Routine AdsManager::CheckAvailability() {
    AWAIT(engine::WaitRealSeconds(kFirstCheckSeconds));
    Service().ValidateIntegration();
    for (;;) {
        if (const bool ready = adReady(); ready != adLastCheckedReady) {
            adLastCheckedReady = ready;
            if (ready) AdAvailable("");
        }
        AWAIT(engine::WaitRealSeconds(kCheckSeconds));
    }
}

// Reached both from the service's callback and from the polling, which do not know of each other,
// so listeners may hear of the same ad twice.
void AdsManager::AdAvailable(const std::string& info) {
    engine::log::Info("AdAvailable{}", info);
    onAdAvaible.Invoke(true);
}

void AdsManager::ShowVideo(const std::string& placementNameToShow) {
    placementName = placementNameToShow;
    if (!adReady()) {
        // Answers at once, with "AdNotReady" in the place where the other outcomes carry the
        // placement name.
        onVideoAdHasEnded.Invoke({}, false, "AdNotReady", std::nullopt);
        return;
    }
    if (adPlaying) return;
    // Both flags are cleared before the video opens; otherwise RewardAfterClose could take the
    // closing of an earlier video for this one's.
    videoended = videoclosed = false;
    adPlaying = true;
    originalScreenOrientation = engine::ThisDevice().ScreenOrientation();
    // The volume has to be read before muting, because RestoreScreen puts this value back.
    audioVolume = engine::Listener().Volume();
    engine::Listener().SetVolume(0);
    Service().ShowRewardedVideo(placementName);
}

// The player has earned the reward, but it is announced by RewardAfterClose, once the video is
// gone.
void AdsManager::AdFinished(const Placement& placement) {
    adPlaying = false;
    // Makes the polling treat the next ready video as new, even if readiness never dropped between
    // two checks.
    adLastCheckedReady = false;
    engine::log::Info("AdFinished");
    StartRoutine(RewardAfterClose(placement));
    videoended = true;
}

// Works whichever callback comes first: if the video is already closed, the first wait ends
// without a further event. The placement is taken by value, since the routine outlives the
// callback that passed it.
engine::Routine AdsManager::RewardAfterClose(Placement placement) {
    AWAIT(engine::WaitUntil([this] { return videoclosed; }));
    AWAIT(engine::WaitSeconds(kRewardDelaySeconds));
    onVideoAdHasEnded.Invoke(placement, true, placementName, std::nullopt);
}

// Setting videoclosed releases a waiting RewardAfterClose. Screen and sound are restored here,
// whether or not a reward was earned.
void AdsManager::MediatorVideoClosed() {
    adPlaying = false;
    engine::log::Info("MediatorVideoClosed");
    engine::log::Info("AdFinished");
    videoclosed = true;
    RestoreScreen();
}

// A video that could not be shown is answered directly with its error, without the wait that a
// reward goes through.
void AdsManager::MediatorVideoFailedEnd(const engine::AdError& error) {
    engine::log::Info("MediatorVideoFailedEnd");
    adPlaying = false;
    onVideoAdHasEnded.Invoke({}, false, placementName, error);
    RestoreScreen();
}

void AdsManager::MediatorVideoEnd() {
    engine::log::Info("MediatorVideoEnd");
    adPlaying = false;
    videoended = true;
}

void AdsManager::RewardedVideoAdStartedEvent() { engine::log::Info("RewardedVideoAdStartedEvent"); }

// For rewarded videos only, as ShowVideo is what mutes the sound. The interstitial handlers call
// BackToPortrait alone and leave the volume as it is.
void AdsManager::RestoreScreen() {
    BackToPortrait();
    engine::Listener().SetVolume(audioVolume);
}

void AdsManager::BackToPortrait() {
    engine::ThisDevice().SetScreenOrientation(originalScreenOrientation);
    engine::ThisDevice().SetScreenOrientation(engine::Orientation::Portrait);
}

void AdsManager::LoadRewardedVideo() {
    engine::log::Info("{}, LoadRewardedVideo", Name());
    Service().LoadRewardedVideo();
}

void AdsManager::LoadInterstitial() {
    engine::log::Info("{}, LoadInterstitial", Name());
    Service().LoadInterstitial(engine::Deployment().Get("interstitialAdUnit"));
}

void AdsManager::ShowInsterstitial(const std::string& placement) {
    engine::log::Info("{}, ShowInsterstitial", Name());
    // Unlike the newer service, this one shows interstitials to every player; a minor's ads were already marked
    // child-directed at start-up.
    Service().ShowInterstitial(engine::Deployment().Get("interstitialAdUnit"), placement);
}

void AdsManager::OpenTestSuite() {
    // The flag is set by the service's success callback, so calling this right after Initialize
    // may still end in the error message.
    if (initialized_) return Service().OpenTestSuite();
    engine::log::Error("Ads Not initialized");
}

void AdsManager::GiveGemsReward() { engine::log::Info("GiveGemsReward"); }

// Reports one impression twice: as an "ad_impression" analytics event and through ReportAdRevenue.
void AdsManager::ImpressionSuccessEventMediatorAnalytics(const engine::AdImpression& impression) {
    // Skipped only if network, instance name and revenue are all missing; an impression with zero
    // revenue but a known network is still sent.
    if (impression.adNetwork.empty() && impression.instanceName.empty() && impression.revenue == 0) return;
    std::string platform = VMAnalyticsAdapter::MediationPlatformName();
    // Lowers just the first letter, so "AbcDef" would become "abcDef". The check for an empty name
    // guards the access to its first character.
    if (!platform.empty()) platform[0] = char(std::tolower(platform[0]));
    Velomark::Runtime::Analitycs::AppAnalyticsManager::SendEvents("ad_impression",
                                                                  {{"ad_platform", platform},
                                                                   {"ad_source", impression.adNetwork},
                                                                   {"ad_unit_name", impression.instanceName},
                                                                   {"ad_format", impression.adUnit},
                                                                   {"currency", "USD"},
                                                                   {"value", impression.revenue}});
    engine::log::Info("Ad Scene cost: {} __ ", impression.revenue);
    engine::log::Info("QA::Ad_Platform: {} Unit_Name: {}", impression.adNetwork, impression.instanceName);
    VeloFramework::ToolManagers::Ads::MediationAds::ReportAdRevenue(impression);
}

// The offerwall's answers.

void AdsManager::OfferwallAvailable(bool) { engine::log::Info("{} OfferwallAvailableEvent", Name()); }
void AdsManager::OfferwallOpened() { engine::log::Info("{} OfferwallOpenedEvent", Name()); }

// Failures go out through the same event as credits, with 0 credits, false and the error.
void AdsManager::OfferwallShowFailed(const engine::AdError& error) {
    engine::log::Info("{} OfferwallShowFailedEvent", Name());
    onOfferwallCreditAvaible.Invoke(0, false, error);
}

void AdsManager::OfferwallCreditsFailed(const engine::AdError& error) {
    engine::log::Info("{} GetOfferwallCreditsFailedEvent", Name());
    onOfferwallCreditAvaible.Invoke(0, false, error);
}

void AdsManager::OfferwallCredited(int credits) {
    totalCreditRewarded = credits;
    onOfferwallCreditAvaible.Invoke(credits, true, std::nullopt);
}

void AdsManager::OfferwallClosed() {
    StartRoutine(CloseOfferwallAtEndOfFrame());
    engine::log::Info("{} OfferwallClosedEvent", Name());
}

// Announces the closing with 0 credits, false and no error, which sets it apart from a failure.
// Waiting for the end of the frame lets credits that arrive earlier in the same frame be heard
// first.
engine::Routine AdsManager::CloseOfferwallAtEndOfFrame() {
    AWAIT(engine::WaitEndOfFrame());
    onOfferwallCreditAvaible.Invoke(0, false, std::nullopt);
}

}  // namespace Velomark::Ads
