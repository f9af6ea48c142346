/*
 * Plays rewarded videos and reports one outcome for each video through onVideoAdHasEnded. A show
 * saves the sound, frame rate and orientation, silences the game and hands over to the service,
 * whose callbacks lead to the end. Close and reward may come in either order, so two short
 * routines settle which result counts, and a growing video number lets End drop a second result. A
 * separate poll loop announces when a video becomes ready.
 */
#include "services/ads/MediationRewardedVideoManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Memory.h"
#include "services/analytics/VMAnalyticsAdapter.h"

namespace VeloFramework::ToolManagers::Ads {

engine::AdMediation& AdsServiceBase::Service() { return engine::App().Port<engine::AdMediation>(); }

void MediationRewardedVideoManager::LoadRewardedVideo() {
    engine::log::Info("LoadRewardedVideo");
    Service().LoadRewardedVideo();
}

void MediationRewardedVideoManager::Subscribe() {
    engine::AdMediation& service = Service();
    service.onRewardedOpened.Add(this, [this] { RewardedVideoAdOpenedEvent(); });
    service.onRewardedClosed.Add(this, [this] { MediatorVideoClosed(); });
    service.onRewarded.Add(this, [this](const engine::AdPlacement& placement) { AdFinished(placement); });
    service.onRewardedShowFailed.Add(this, [this](const engine::AdError& error) { MediatorVideoFailedEnd(error); });
    service.onRewardedAvailable.Add(this, [this](const std::string& info) { AdAvailable(info); });
}

void MediationRewardedVideoManager::Unsubscribe() {
    engine::AdMediation& service = Service();
    service.onRewardedOpened.Remove(this);
    service.onRewardedClosed.Remove(this);
    service.onRewarded.Remove(this);
    service.onRewardedShowFailed.Remove(this);
    service.onRewardedAvailable.Remove(this);
    // The poll loop has no end of its own, so it must be stopped along with the handlers.
    StopPolling();
}

void MediationRewardedVideoManager::StartPolling() {
    // An earlier loop is stopped first, so that a second call does not leave two of them running.
    StopPolling();
    _pollingCts = engine::StartTask(this, PollForAd());
}

void MediationRewardedVideoManager::StopPolling() {
    _pollingCts.Stop();
    _pollingCts = {};
}

engine::Routine MediationRewardedVideoManager::PollForAd() {
    AWAIT(engine::WaitRealSeconds(kFirstPollSeconds));
    for (;;) {
        const bool isReady = adReady();
        // Only a change to ready is announced: polls that find no, yes, yes, no, yes raise two
        // events.
        if (isReady != adLastCheckedReady) {
            adLastCheckedReady = isReady;
            if (isReady) AdAvailable("");
        }
        AWAIT(engine::WaitRealSeconds(kPollSeconds));
    }
}

void MediationRewardedVideoManager::AdAvailable(const std::string& info) {
    engine::log::Info("AdAvailable{}", info);
    onAdAvaible.Invoke(true);
}

void MediationRewardedVideoManager::ShowRewardedVideo(std::string placementNameToShow) {
    engine::StartTask(this, ShowMediatorVideo(std::move(placementNameToShow)));
}

engine::Routine MediationRewardedVideoManager::ShowMediatorVideo(std::string placementNameToShow) {
    // A call during a video is dropped without an event. A call with no video ready is answered at
    // once, with "AdNotReady" where the placement name would be.
    if (adPlaying) co_return;
    if (!adReady()) {
        onVideoAdHasEnded.Invoke({}, false, "AdNotReady", std::nullopt);
        co_return;
    }
    placementName = placementNameToShow;
    videoclosed = wasRewarded_ = false;
    adPlaying = true;
    // The number marks this showing. The end routines take it by value, so a late result still
    // carries the number of its own video.
    ++video_;
    originalScreenOrientation = engine::ThisDevice().ScreenOrientation();
    // Read before the volume is set to 0; read afterwards, it would make RestoreScreen leave the
    // game silent.
    audioVolume = engine::Listener().Volume();
    engine::Listener().SetPaused(true);
    engine::Listener().SetVolume(0);
    frameRateBefore_ = std::exchange(engine::App().targetFrameRate, kVideoFrameRate);

    // The video gets the memory: the pictures that nothing shows go, and the freed heap goes back between two frames.
    engine::UnloadUnusedAssets();
    AWAIT(engine::WaitEndOfFrame());
    engine::ReclaimMemory();
    AWAIT(engine::WaitEndOfFrame());
    Service().ShowRewardedVideo(placementName);
}

void MediationRewardedVideoManager::RewardedVideoAdOpenedEvent() { engine::log::Info("RewardedVideoAdOpenedEvent"); }

void MediationRewardedVideoManager::MediatorVideoClosed() {
    adPlaying = false;
    engine::log::Info("MediatorVideoClosed");
    // Releases a RewardUser routine that is already waiting because the reward came before the
    // close.
    videoclosed = true;
    RestoreScreen();
    // The reward may still follow the close, so the unpaid end first waits out a grace time.
    if (!wasRewarded_) engine::StartTask(this, EndWithoutReward(video_));
}

void MediationRewardedVideoManager::AdFinished(const engine::AdPlacement& placement) {
    adPlaying = false;
    adLastCheckedReady = false;  // so that the next poll reports the next video
    wasRewarded_ = true;
    engine::log::Info("AdFinished");
    engine::StartTask(this, RewardUser(placement, video_));
}

engine::Routine MediationRewardedVideoManager::RewardUser(engine::AdPlacement placement, int video) {
    // Payment comes after the close in either order: a reward that arrives second finds the flag
    // set and goes straight on to the delay.
    AWAIT(engine::WaitUntil([this] { return videoclosed; }));
    AWAIT(engine::WaitRealSeconds(kRewardDelaySeconds));
    if (!End(video, placement, true, std::nullopt)) co_return;  // a reward after the video had ended unpaid
    VMAnalyticsAdapter::SendEvent("AdRevenue",
                                  std::vector<engine::AnalyticsParameter>{{"Micros", int64_t(placement.rewardAmount)}});
}

engine::Routine MediationRewardedVideoManager::EndWithoutReward(int video) {
    AWAIT(engine::WaitRealSeconds(kRewardGraceSeconds));
    // Looked at again after the wait, because a reward that came meanwhile has started RewardUser,
    // which reports the paid end itself.
    if (!wasRewarded_) End(video, {}, false, std::nullopt);
}

void MediationRewardedVideoManager::MediatorVideoFailedEnd(const engine::AdError& error) {
    engine::log::Info("MediatorVideoFailedEnd");
    adPlaying = false;
    // Listeners hear of the failure before the sound and the frame rate are put back.
    End(video_, {}, false, error);
    RestoreScreen();
}

void MediationRewardedVideoManager::RestoreScreen() {
    engine::ThisDevice().SetScreenOrientation(originalScreenOrientation);
    engine::Listener().SetVolume(audioVolume);
    engine::Listener().SetPaused(false);
    engine::App().targetFrameRate = frameRateBefore_;
}

bool MediationRewardedVideoManager::End(int video, const engine::AdPlacement& placement, bool completed,
                                        std::optional<engine::AdError> error) {
    // Video numbers only grow, so one comparison drops repeats and latecomers: once video 3 has
    // ended, another end for 3 or a late one for 2 gives false, while 4 passes.
    if (video <= endedVideo_) return false;
    // Stored before the listeners run, so that a listener whose work leads back here cannot end
    // the same video twice.
    endedVideo_ = video;
    onVideoAdHasEnded.Invoke(placement, completed, placementName, std::move(error));
    return true;
}

}  // namespace VeloFramework::ToolManagers::Ads
