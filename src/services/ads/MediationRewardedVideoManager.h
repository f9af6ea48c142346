#pragma once

#include <optional>

#include "engine/scene/Routine.h"
#include "services/ads/AdsServiceBase.h"

namespace VeloFramework::ToolManagers::Ads {

/// Rewarded videos: watches their availability, shows one at a time, and ends every shown video with exactly one
/// `onVideoAdHasEnded`: completed after the reward and the close, otherwise not.
class MediationRewardedVideoManager : public AdsServiceBase, public IAdsRewardedVideo {
public:
    /// How long a closed video waits for its reward before it ends without one.
    static constexpr float kRewardGraceSeconds = 1;
    static constexpr float kFirstPollSeconds = 0.1f, kPollSeconds = 5;
    static constexpr float kRewardDelaySeconds = 0.25f;
    static constexpr int kVideoFrameRate = 30;

    bool adPlaying = false, adLastCheckedReady = false, videoclosed = false;
    std::string placementName;

    /// Raised with true when a video becomes available.
    engine::Event<bool> onAdAvaible;
    /// (the service's placement, completed, the requested placement's name, the error of a failed show)
    engine::Event<engine::AdPlacement, bool, std::string, std::optional<engine::AdError>> onVideoAdHasEnded;

    bool adReady() const { return Service().IsRewardedVideoAvailable(); }

    /// Returns at once; the outcome arrives as `onVideoAdHasEnded`.
    void ShowRewardedVideo(std::string placementNameToShow) override;
    void LoadRewardedVideo() override;
    void Subscribe();
    void Unsubscribe();
    void StartPolling();
    void StopPolling();

private:
    engine::Routine PollForAd();
    engine::Routine ShowMediatorVideo(std::string placementNameToShow);
    engine::Routine RewardUser(engine::AdPlacement placement, int video);
    engine::Routine EndWithoutReward(int video);

    void AdAvailable(const std::string& info);
    void RewardedVideoAdOpenedEvent();
    void MediatorVideoClosed();
    void AdFinished(const engine::AdPlacement& placement);
    void MediatorVideoFailedEnd(const engine::AdError& error);
    void RestoreScreen();
    /// Raises the end of that video, once; false when it has ended before.
    bool End(int video, const engine::AdPlacement& placement, bool completed, std::optional<engine::AdError> error);

    engine::RoutineHandle _pollingCts;
    /// Counts shown videos, so that each ends once.
    int video_ = 0, endedVideo_ = 0;
    bool wasRewarded_ = false;
    int frameRateBefore_ = 60;
};

}  // namespace VeloFramework::ToolManagers::Ads
