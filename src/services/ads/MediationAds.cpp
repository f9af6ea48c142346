/*
 * Starts the ad mediation service and connects it with the rest of the framework. Subscribe
 * belongs before Init, or an early result of the start goes unheard. Init starts the service,
 * builds a manager for each requested format and then sends the privacy settings. A reported
 * success sets the shared flag and raises the event on which the interstitial manager makes its
 * first load; a reported failure leads to a delayed new start. Impressions take their own path, to
 * analytics, attribution and the SKAN updater.
 */
#include "services/ads/MediationAds.h"

#include "engine/core/Log.h"
#include "engine/ports/Attribution.h"
#include "engine/ports/NativeUi.h"
#include "engine/scene/Application.h"
#include "engine/storage/Deployment.h"
#include "engine/storage/Preferences.h"
#include "framework/consent/CCPA.h"
#include "qa/cheats/CheatsManager.h"
#include "services/ads/AdPrivacy.h"
#include "services/analytics/SKANValueUpdater.h"
#include "services/analytics/VMAnalyticsAdapter.h"

namespace VeloFramework::ToolManagers::Ads {
namespace {

/// The game is built for Android, whose key it takes.
constexpr bool kRunsOnAndroid = true;

engine::AdMediation& Service() { return engine::App().Port<engine::AdMediation>(); }

}  // namespace

MediationAds::~MediationAds() = default;

void MediationAds::Subscribe() {
    // Each handler is registered under this object, the same key by which Unsubscribe removes it.
    Service().onInitSucceeded.Add(this, [this](const std::string& config) { MediationOnInitSuccess(config); });
    Service().onInitFailed.Add(this, [this](const engine::AdError& error) { MediationOnInitFailed(error); });
    Service().onImpression.Add(this, ImpressionSuccessEventMediatorAnalytics);
}

void MediationAds::Unsubscribe() {
    Service().onInitSucceeded.Remove(this);
    Service().onInitFailed.Remove(this);
    Service().onImpression.Remove(this);
    // A manager exists only for a format that was asked for, so each of these pointers may be
    // null.
    if (mediationRewardedVideoManager) mediationRewardedVideoManager->Unsubscribe();
    if (mediationInterstitialManager) mediationInterstitialManager->Unsubscribe();
    if (mediationBannerManager) mediationBannerManager->Unsubscribe();
}

void MediationAds::Init(const std::vector<engine::AdFormat>& adFormats) {
    // The flag is static and turns true only on a reported success, so from then on Init does
    // nothing on any instance, which also means that it makes no managers.
    if (initialized) return;
    // The key and the formats are kept in members because Retry needs them again after Init has
    // returned.
    platformAppKey = engine::Deployment().Get(kRunsOnAndroid ? "adAppKeyAndroid" : "adAppKeyOther");
    mediationAdFormats = adFormats;
    Service().Initialize(platformAppKey, mediationAdFormats);
    CreateManagers();
    ApplyPrivacy();
}

void MediationAds::CreateManagers() {
    // The loop only creates. A format listed twice replaces its first manager before that one has
    // subscribed to anything.
    for (const engine::AdFormat format : mediationAdFormats) {
        switch (format) {
            case engine::AdFormat::RewardedVideo:
                mediationRewardedVideoManager = std::make_unique<MediationRewardedVideoManager>();
                break;
            case engine::AdFormat::Interstitial:
                mediationInterstitialManager = std::make_unique<MediationInterstitialManager>();
                break;
            case engine::AdFormat::Banner: mediationBannerManager = std::make_unique<MediationBannerManager>(); break;
        }
    }
    if (mediationRewardedVideoManager) mediationRewardedVideoManager->Subscribe();
    // The banner manager is left out here because its own Load adds its handlers.
    if (mediationInterstitialManager) mediationInterstitialManager->Subscribe();
}

void MediationAds::ApplyPrivacy() {
    engine::AdMediation& service = Service();
    VeloFramework::Cheats::CheatsManager::Counters counters;
    if (VeloFramework::Cheats::CheatsManager::CheckSubscribeMe(counters))
        service.SetMetadata("is_test_suite", "enable");
    service.SetMetadata("AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_T");
    const bool isMinor = CCPA::isMinor();
    for (const auto& [key, value] : PrivacyMetadata(isMinor)) {
        service.SetMetadata(key, value);
        // Both columns hold this key once, so the consent step runs once for either kind of
        // player. A minor is refused outright, without a look at the stored consent string.
        if (key != "is_child_directed") continue;
        if (isMinor)
            service.SetConsent(false);
        else
            ApplyConsentString();
    }
    CreateSegment(1);
    if (!isMinor) {
        // Only an adult gets a random user id, and only then is the stored "ADID" blanked; for a
        // minor neither happens.
        service.SetUserId(RandomUserId(engine::Random()));
        engine::Prefs().SetString("ADID", "");
    }
    service.SetClientSideCallbacks(true);
    service.SetMetadata("Facebook_IS_CacheFlag", "IMAGE");
    // Polling starts last, after the metadata and the consent have been handed over.
    if (mediationRewardedVideoManager) mediationRewardedVideoManager->StartPolling();
}

void MediationAds::ApplyConsentString() {
    // When the string gives no answer the service is told nothing, which is not the same as
    // telling it false.
    if (const auto consent = ConsentFromString(engine::Prefs().GetString("IABTCF_AddtlConsent")))
        Service().SetConsent(*consent);
}

void MediationAds::MediationOnInitSuccess(const std::string& config) {
    engine::log::Info("[MediationAds] MediationOnInitSuccess: {}", config);
    // Set before the event is raised, so that a listener asking Initialized() already gets true.
    initialized = true;
    onMediationInitialized->Invoke();
}

void MediationAds::MediationOnInitFailed(const engine::AdError& error) {
    engine::log::Error("[MediationAds] MediationOnInitFailed: {} {}", error.code, error.description);
    engine::StartTask(this, Retry());
}

engine::Routine MediationAds::Retry() {
    // The wait is doubled before it is used: from the initial 1 the first retry comes after 2 s
    // and the third after 8 s. The routine makes one attempt and ends; a further failure event
    // starts it again.
    timeout = NextRetryWait(timeout);
    AWAIT(engine::WaitSeconds(timeout));
    Service().Initialize(platformAppKey, mediationAdFormats);
}

void MediationAds::OnApplicationPause(bool isPaused) { Service().SetPaused(isPaused); }

void MediationAds::CreateSegment(int level) {
    // A player with no stored age counts as 99, and one with no stored premium value as 0.
    Service().SetSegment({CCPA::isMinor() ? "minorUsers" : "adultUsers", level,
                          engine::Prefs().GetInt(CCPA::kAgeKey, 99), engine::Prefs().GetInt("PremiumUser", 0)});
}

void MediationAds::OpenTestSuite() {
    if (initialized) return Service().OpenTestSuite();
    engine::log::Info("OpenTestSuite: Mediator isn't initialized");
    if (auto* native = engine::App().FindPort<engine::NativeUi>()) native->ShowShortToast("Mediator isn't initialized");
}

void MediationAds::ImpressionSuccessEventMediatorAnalytics(const engine::AdImpression& impression) {
    VMAnalyticsAdapter::TrackAdImpressionEvent(impression.adNetwork, impression.placement, impression.adUnit,
                                               impression.revenue, impression.instanceName);
    ReportAdRevenue(impression);
    SKANValueUpdater::AdWatched();
}

void MediationAds::ReportAdRevenue(const engine::AdImpression& impression) {
    // The attribution service of a minor has stopped tracking; nothing of theirs is handed to it either.
    auto* attribution = CCPA::isMinor() ? nullptr : engine::App().FindPort<engine::Attribution>();
    // The pointer is also null when no attribution port is found; the analytics event has been
    // sent by then in either case.
    if (attribution)
        attribution->ReportAdRevenue({.adPlatform = VMAnalyticsAdapter::MediationPlatformName(),
                                      .currency = "USD",
                                      .amount = impression.revenue,
                                      .adUnitId = impression.instanceId,
                                      .adUnitName = impression.instanceName,
                                      .impressionId = impression.auctionId,
                                      .networkName = impression.adNetwork,
                                      .placementName = impression.placement,
                                      .adType = impression.adUnit});
}

}  // namespace VeloFramework::ToolManagers::Ads
