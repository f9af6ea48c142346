/*
 * Plays an ad service without any network: requests are recorded, and answers arrive through the
 * engine's callbacks, put off by `Later` so that they come after the request has returned. A
 * rewarded video goes from `ShowRewardedVideo` through `OpenVideo` to `FinishVideo`, which either
 * the close button or a preset outcome can reach. `isShowing_` lets only the first of these end
 * the video. An interstitial needs a new load before each show, and a banner answers only between
 * its creation and its destruction.
 */
#include "platform/standins/AdMediationStandIn.h"

#include "engine/scene/Application.h"
#include "platform/standins/CallRecord.h"
#include "platform/standins/Outcomes.h"

namespace platform {
namespace {

// Indexed by the value of `engine::AdFormat`, so the order here must follow that enum.
constexpr const char* kFormatNames[] = {"rewardedVideo", "interstitial", "banner"};
/// What the stand-in's one rewarded placement pays.
const engine::AdPlacement kPlacement{"DefaultRewardedVideo", "Reward", 1};

// Empty when no outcome is preset; a video then counts as available and waits for its close
// button.
std::optional<AdOutcome> SetOutcome() { return engine::App().Service<Outcomes>().ad; }

engine::AdImpression ImpressionOf(const std::string& placement, const std::string& adUnit) {
    return {.adNetwork = "TestNetwork",
            .placement = placement,
            .adUnit = adUnit,
            .revenue = 0.0125,
            .instanceName = "Test ad",
            .instanceId = "0",
            .auctionId = "test-auction"};
}

}  // namespace

void AdMediationStandIn::Later(std::function<void()> action, float seconds) {
    // Runs on unscaled time, so slowing or stopping the game's time does not hold an answer back.
    engine::Delay(this, seconds, std::move(action)).IgnoreTimeScale();
}

void AdMediationStandIn::Initialize(const std::string& appKey, const std::vector<engine::AdFormat>& formats) {
    std::vector<std::string> names;
    for (const auto format : formats) names.emplace_back(kFormatNames[size_t(format)]);
    RecordCall("ads", "initialize", {{"appKey", appKey}, {"formats", names}});
    Later([this] { onInitSucceeded.Invoke("test mediation, all networks"); });
}

void AdMediationStandIn::SetMetadata(const std::string& key, const std::string& value) {
    RecordCall("ads", "metadata", {{"key", key}, {"value", value}});
}

void AdMediationStandIn::SetConsent(bool hasConsent) { RecordCall("ads", "consent", {{"consent", hasConsent}}); }

void AdMediationStandIn::SetSegment(const engine::AdSegment& segment) {
    RecordCall("ads", "segment",
               {{"name", segment.name}, {"level", segment.level}, {"age", segment.age}, {"paying", segment.paying}});
}

void AdMediationStandIn::SetUserId(const std::string& userId) { RecordCall("ads", "userId", {{"userId", userId}}); }

void AdMediationStandIn::SetClientSideCallbacks(bool isOn) {
    RecordCall("ads", "clientSideCallbacks", {{"isOn", isOn}});
}

void AdMediationStandIn::SetPaused(bool isPaused) { RecordCall("ads", "paused", {{"isPaused", isPaused}}); }
void AdMediationStandIn::OpenTestSuite() { RecordCall("ads", "testSuite"); }

bool AdMediationStandIn::IsRewardedVideoAvailable() { return SetOutcome() != AdOutcome::Unavailable; }

void AdMediationStandIn::LoadRewardedVideo() { RecordCall("ads", "loadRewardedVideo"); }
bool AdMediationStandIn::IsPlacementCapped(const std::string&) { return false; }

std::optional<engine::AdPlacement> AdMediationStandIn::FindPlacement(const std::string& placement) {
    // An empty name stands for the default placement; an unknown one finds nothing.
    if (placement.empty() || placement == kPlacement.placementName) return kPlacement;
    return std::nullopt;
}

void AdMediationStandIn::ShowRewardedVideo(const std::string& placement) {
    RecordCall("ads", "showRewardedVideo", {{"placement", placement}});
    // A second request during a video fails without disturbing the one that is showing.
    if (isShowing_ || !IsRewardedVideoAvailable()) {
        Later([this] { onRewardedShowFailed.Invoke({509, "Show Fail: no video is ready"}); });
        return;
    }
    OpenVideo(placement);
}

void AdMediationStandIn::OpenVideo(const std::string& placement) {
    isShowing_ = true;
    hasPaid_ = false;
    placement_ = placement;
    // Without a painter there is no sheet, button or countdown, and only a preset outcome ends the
    // video.
    if (painter_.testAd) {
        sheet_ = painter_.testAd(NewSystemLayer("TestAd"));
        // `hasPaid_` is read at the click: closing with 2 seconds left earns nothing, closing
        // after the countdown pays.
        sheet_.closeButton->onClick.Add(this, [this] { FinishVideo(hasPaid_ ? End::Paid : End::Closed); });
        countdown_ = &engine::Tweener(this, *sheet_.root)
                          .Value(kVideoSeconds, 0, kVideoSeconds, [this](float left) { TickCountdown(left); })
                          .IgnoreTimeScale();
        // Writes the first label now, without waiting for the tween's first step.
        TickCountdown(kVideoSeconds);
    }
    // Queued with no delay, ahead of the outcome below, so that the opening is reported before the
    // end.
    Later([this] {
        onRewardedOpened.Invoke();
        onImpression.Invoke(ImpressionOf(placement_, "rewarded_video"));
    });
    // Read once, as the video opens; a change of outcome after that does not affect this video.
    const auto outcome = SetOutcome();
    if (!outcome) return;
    Later(
        [this, outcome] {
            if (!isShowing_) return;
            // Pays at once, although the countdown, at five seconds, is still running.
            if (outcome == AdOutcome::Completed) return FinishVideo(End::Paid);
            FinishVideo(outcome == AdOutcome::Closed ? End::Closed : End::Failed);
        },
        Outcomes::kDelaySeconds);
}

void AdMediationStandIn::TickCountdown(float secondsLeft) {
    if (!sheet_.countdown) return;
    // Rounds up, so 4.2 seconds shows 5 and 0.3 shows 1; the reward text waits until nothing is
    // left.
    const int whole = int(std::ceil(secondsLeft));
    if (whole > 0) {
        sheet_.countdown->SetText(fmt::format("Reward in {}", whole));
        return;
    }
    sheet_.countdown->SetText("Reward earned");
    // The exchange records the end of the countdown once, however often the tween reports zero.
    if (!std::exchange(hasPaid_, true)) RecordCall("ads", "countdownDone");
}

/// A paid video reports its reward and then its close, as the real service does.
void AdMediationStandIn::FinishVideo(End end) {
    // The button and the preset outcome may both arrive; whichever is second finds the flag down
    // and does nothing.
    if (!std::exchange(isShowing_, false)) return;
    CloseSheet();
    RecordCall("ads", "videoEnded", {{"end", end == End::Paid ? "paid" : end == End::Closed ? "closed" : "failed"}});
    Later([this, end] {
        if (end == End::Failed) return onRewardedShowFailed.Invoke({520, "Show Fail: the test video broke off"});
        // The reward is that of `kPlacement`, whatever name the video was shown under. A failed
        // video reports neither reward nor close.
        if (end == End::Paid) onRewarded.Invoke(kPlacement);
        onRewardedClosed.Invoke();
    });
}

void AdMediationStandIn::CloseSheet() {
    // The tween stops before its label goes. Clearing `sheet_` also makes any later tick return at
    // its first test.
    if (countdown_) countdown_->Cancel();
    if (sheet_.root) sheet_.root->Destroy();
    sheet_ = {};
}

void AdMediationStandIn::LoadInterstitial(const std::string& adUnitId) {
    RecordCall("ads", "loadInterstitial", {{"adUnitId", adUnitId}});
    Later([this, adUnitId] {
        // The outcome is read when the answer is due, not when the load was asked for. A failure
        // leaves an ad that was loaded earlier ready.
        if (SetOutcome() == AdOutcome::Unavailable) return onInterstitialLoadFailed.Invoke({509, "Load Fail: no fill"});
        isInterstitialLoaded_ = true;
        onInterstitialLoaded.Invoke(adUnitId);
    });
}

bool AdMediationStandIn::IsInterstitialReady(const std::string&) { return isInterstitialLoaded_; }

void AdMediationStandIn::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
    RecordCall("ads", "showInterstitial", {{"adUnitId", adUnitId}, {"placement", placement}});
    // Showing uses up the loaded ad, so a second show without another load fails.
    if (!std::exchange(isInterstitialLoaded_, false))
        return Later([this] { onInterstitialShowFailed.Invoke({509, "Show Fail: no ad loaded"}); });
    Later([this, placement] {
        onInterstitialDisplayed.Invoke();
        onImpression.Invoke(ImpressionOf(placement, "interstitial"));
    });
    // Nothing is drawn and nobody has to close it: the interstitial ends by itself after the
    // delay.
    Later([this] { onInterstitialClosed.Invoke(); }, Outcomes::kDelaySeconds);
}

void AdMediationStandIn::CreateBanner(const engine::BannerOptions& options) {
    RecordCall("ads", "createBanner", {{"adUnitId", options.adUnitId}, {"size", options.size}});
    hasBanner_ = true;
}

void AdMediationStandIn::LoadBanner() {
    RecordCall("ads", "loadBanner");
    // Without a banner the call is recorded but gets no answer, neither success nor failure.
    if (hasBanner_) Later([this] { onBannerLoaded.Invoke("test banner"); });
}

void AdMediationStandIn::ShowBanner() {
    RecordCall("ads", "showBanner");
    if (hasBanner_) Later([this] { onBannerDisplayed.Invoke("test banner"); });
}

void AdMediationStandIn::HideBanner() { RecordCall("ads", "hideBanner"); }

void AdMediationStandIn::DestroyBanner() {
    RecordCall("ads", "destroyBanner");
    hasBanner_ = false;
}

void AdMediationStandIn::SetBannerRefresh(bool isOn) { RecordCall("ads", "bannerRefresh", {{"isOn", isOn}}); }

}  // namespace platform
