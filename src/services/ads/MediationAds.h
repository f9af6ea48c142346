#pragma once

#include <memory>
#include <vector>

#include "engine/core/Resettable.h"
#include "engine/scene/Routine.h"
#include "services/ads/MediationOtherFormats.h"
#include "services/ads/MediationRewardedVideoManager.h"

namespace VeloFramework::ToolManagers::Ads {

/// The ad-mediation service as the framework uses it: starts it once per process with the formats asked for, makes a
/// manager for each, tells it the player's privacy choices, and passes every impression's revenue on to analytics and
/// attribution. Failed starts are tried again without end, after 2, 4, 8 ... s.
class MediationAds : public engine::Tracked {
public:
    MediationAds() = default;
    ~MediationAds() override;

    MediationRewardedVideoManager* RewardedVideoManager() const { return mediationRewardedVideoManager.get(); }
    MediationInterstitialManager* InterstitialManager() const { return mediationInterstitialManager.get(); }
    MediationBannerManager* BannerManager() const { return mediationBannerManager.get(); }
    static bool Initialized() { return initialized; }
    /// Raised once, when the service reports that it has started.
    static engine::Event<>& OnMediationInitialized() { return onMediationInitialized; }

    void Subscribe();
    void Init(const std::vector<engine::AdFormat>& adFormats);
    void Unsubscribe();
    void OnApplicationPause(bool isPaused);

    static void CreateSegment(int level);
    static void OpenTestSuite();
    static void ImpressionSuccessEventMediatorAnalytics(const engine::AdImpression& impressionData);
    /// Hands the attribution service the revenue of one impression.
    static void ReportAdRevenue(const engine::AdImpression& impression);

private:
    static inline engine::Resettable<bool> initialized{false};
    static inline engine::Resettable<engine::Event<>> onMediationInitialized;

    void CreateManagers();
    void ApplyPrivacy();
    /// The consent that the consent manager's additional-consent string gives, when it says.
    static void ApplyConsentString();
    void MediationOnInitSuccess(const std::string& config);
    void MediationOnInitFailed(const engine::AdError& error);
    engine::Routine Retry();

    std::unique_ptr<MediationRewardedVideoManager> mediationRewardedVideoManager;
    std::unique_ptr<MediationInterstitialManager> mediationInterstitialManager;
    std::unique_ptr<MediationBannerManager> mediationBannerManager;
    float timeout = 1;
    std::string platformAppKey;
    std::vector<engine::AdFormat> mediationAdFormats;
};

}  // namespace VeloFramework::ToolManagers::Ads
