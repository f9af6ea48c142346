#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

enum class AdFormat { RewardedVideo, Interstitial, Banner };

/// What a rewarded placement pays. An empty one has empty names and the amount 0.
struct AdPlacement {
    std::string placementName, rewardName;
    int rewardAmount = 0;

    bool operator==(const AdPlacement&) const = default;
};

struct AdError {
    int code = 0;
    std::string description;
};

/// What one shown ad earned, as the mediation service reports it.
struct AdImpression {
    std::string adNetwork, placement, adUnit;
    double revenue = 0;
    std::string instanceName, instanceId, auctionId;
};

/// The audience an ad request belongs to.
struct AdSegment {
    std::string name;
    int level = 0, age = 0, paying = 0;
};

/// The service's interstitial ad object: it is known by its ad unit.
struct InterstitialAd {
    std::string adUnitId;
};

enum class BannerPosition { TopCenter, BottomCenter };

struct BannerOptions {
    std::string adUnitId;
    std::string size = "BANNER";
    BannerPosition position = BannerPosition::TopCenter;
    std::string placementName;
    bool displayOnLoad = true, respectSafeArea = true;
};

/// The ad-mediation service: one call starts it, and every answer comes as an event on a later frame, on the main
/// thread. The events have any number of listeners.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    // Start-up and privacy.
    virtual void Initialize(const std::string& appKey, const std::vector<AdFormat>& formats) = 0;
    virtual void SetMetadata(const std::string& key, const std::string& value) = 0;
    virtual void SetConsent(bool hasConsent) = 0;
    virtual void SetSegment(const AdSegment& segment) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetClientSideCallbacks(bool isOn) = 0;
    virtual void SetPaused(bool isPaused) = 0;
    virtual void OpenTestSuite() = 0;
    /// Logs what the service finds missing in its set-up; it has no outcome.
    virtual void ValidateIntegration() {}

    Event<std::string> onInitSucceeded;
    Event<AdError> onInitFailed;
    /// For an ad of any format; may come from another thread on a device.
    Event<AdImpression> onImpression;

    // Rewarded videos.
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual bool IsPlacementCapped(const std::string& placement) = 0;
    virtual std::optional<AdPlacement> FindPlacement(const std::string& placement) = 0;

    Event<> onRewardedOpened, onRewardedClosed;
    Event<AdPlacement> onRewarded;
    Event<AdError> onRewardedShowFailed;
    Event<std::string> onRewardedAvailable;

    // Interstitials, one ad object for each unit id. The events are those of every interstitial ad object.
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement) = 0;

    Event<std::string> onInterstitialLoaded;
    Event<AdError> onInterstitialLoadFailed, onInterstitialShowFailed;
    Event<> onInterstitialDisplayed, onInterstitialClicked, onInterstitialClosed;

    // Banners.
    virtual void CreateBanner(const BannerOptions& options) = 0;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void SetBannerRefresh(bool isOn) = 0;

    /// Each with the ad's information; the two failures with the error's message instead.
    Event<std::string> onBannerLoaded, onBannerLoadFailed, onBannerClicked, onBannerDisplayed, onBannerDisplayFailed,
        onBannerCollapsed, onBannerLeftApplication, onBannerExpanded;
};

}  // namespace engine
