#pragma once

#include "engine/ports/AdMediation.h"
#include "platform/standins/StandInSheets.h"

namespace platform {

/// Records its calls under "ads". Starts on the next frame; a video shows a labelled test ad with a countdown and a
/// close button. It pays once the countdown has run out, or ends as `Outcomes` says a second after it opened.
class AdMediationStandIn : public engine::AdMediation, public engine::Tracked {
public:
    static constexpr float kVideoSeconds = 5;

    explicit AdMediationStandIn(SheetPainter painter = {}) : painter_(std::move(painter)) {}

    void Initialize(const std::string& appKey, const std::vector<engine::AdFormat>& formats) override;
    void SetMetadata(const std::string& key, const std::string& value) override;
    void SetConsent(bool hasConsent) override;
    void SetSegment(const engine::AdSegment& segment) override;
    void SetUserId(const std::string& userId) override;
    void SetClientSideCallbacks(bool isOn) override;
    void SetPaused(bool isPaused) override;
    void OpenTestSuite() override;

    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo(const std::string& placement) override;
    void LoadRewardedVideo() override;
    bool IsPlacementCapped(const std::string& placement) override;
    std::optional<engine::AdPlacement> FindPlacement(const std::string& placement) override;

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override;

    void CreateBanner(const engine::BannerOptions& options) override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void SetBannerRefresh(bool isOn) override;

private:
    enum class End { Paid, Closed, Failed };

    void OpenVideo(const std::string& placement);
    void TickCountdown(float secondsLeft);
    void FinishVideo(End end);
    void CloseSheet();
    void Later(std::function<void()> action, float seconds = 0);

    SheetPainter painter_;
    TestAdSheet sheet_;
    engine::Ref<engine::Tween> countdown_;
    std::string placement_;
    bool isShowing_ = false, hasPaid_ = false;
    bool isInterstitialLoaded_ = false, hasBanner_ = false;
};

}  // namespace platform
