#pragma once

#include <optional>
#include <string>

#include "engine/core/Resettable.h"
#include "engine/ports/AdMediation.h"
#include "engine/ports/Device.h"
#include "engine/scene/Component.h"

namespace Velomark::Ads {

/// The studio's older ad component, which drives the mediation service by itself: once a player's age is stored it
/// starts the service for rewarded videos and interstitials with its own keys, watches the videos' availability, shows
/// them on request and reports every impression. The game uses the facade and its mediation layer instead; this acts
/// only in a scene that holds it.
class AdsManager : public engine::Component {
public:
    using Placement = engine::AdPlacement;
    using Error = std::optional<engine::AdError>;

    static constexpr float kAgeWaitSeconds = 0.3f, kFirstCheckSeconds = 1, kCheckSeconds = 5;
    static constexpr float kRewardDelaySeconds = 0.25f;
    static constexpr int kAgeUnknown = 100;

    std::string platformAppKey, placementName;
    bool adPlaying = false, videoended = false, videoclosed = false, adLastCheckedReady = false;
    engine::Orientation originalScreenOrientation = engine::Orientation::Portrait;
    float audioVolume = 1;
    int totalCreditRewarded = 0;

    /// The service has said that it started.
    static bool initialized() { return initialized_; }

    using OnRewardAvaible = engine::Event<bool>;
    /// (the service's placement, completed, the requested placement's name, the service's error)
    using OnAdHasEnded = engine::Event<Placement, bool, std::string, Error>;
    /// (true for a normal close, the error of a failure)
    using OnInterstitialClosed = engine::Event<bool, Error>;
    using OnInterstitialLoaded = engine::Event<>;
    using OnInterstitialOpened = engine::Event<>;
    using OnInterstitialClic = engine::Event<>;
    /// (credits, completed, the error of a failure)
    using OnOfferwallAddCredit = engine::Event<int, bool, Error>;

    OnRewardAvaible onAdAvaible;
    OnAdHasEnded onVideoAdHasEnded;
    OnInterstitialClosed onInterstitialClosed;
    OnInterstitialLoaded onInterstitialLoaded;
    OnInterstitialOpened onInterstitialOpened;
    OnInterstitialClic onInterstitialClicEvent;
    OnOfferwallAddCredit onOfferwallCreditAvaible;
    engine::Event<> onRewardedClosed;

    bool adReady() const;
    bool interstitialReady() const;
    void ShowVideo(const std::string& placementNameToShow);
    void LoadRewardedVideo();
    void LoadInterstitial();
    /// For every player, minors included.
    void ShowInsterstitial(const std::string& placement);
    void CreateSegment(const std::string& segmentString);
    static void OpenTestSuite();
    void GiveGemsReward();
    /// Nothing for an impression without revenue data.
    static void ImpressionSuccessEventMediatorAnalytics(const engine::AdImpression& impressionData);
    /// The user id of an adult: the device identifier's characters, picked in a fixed shuffle, without dashes.
    static std::string UserIdFrom(const std::string& uniqueIdentifier);

    // The offerwall's answers, which no service event leads to.
    void OfferwallAvailable(bool available);
    void OfferwallOpened();
    void OfferwallShowFailed(const engine::AdError& error);
    void OfferwallCreditsFailed(const engine::AdError& error);
    void OfferwallCredited(int credits);
    void OfferwallClosed();

private:
    static inline engine::Resettable<bool> initialized_{false};

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;
    void Start() override { StartRoutine(StartUp()); }

    engine::Routine StartUp();
    void ApplyPrivacy(bool isMinor);
    engine::Routine CheckAvailability();
    engine::Routine RewardAfterClose(Placement placement);
    engine::Routine CloseOfferwallAtEndOfFrame();

    void AdAvailable(const std::string& info);
    void AdFinished(const Placement& placement);
    void MediatorVideoClosed();
    void MediatorVideoFailedEnd(const engine::AdError& error);
    void MediatorVideoEnd();
    void RewardedVideoAdStartedEvent();
    void RestoreScreen();
    void BackToPortrait();
    std::string Name() const;
};

}  // namespace Velomark::Ads
