/*
 * Plays rewarded videos through the manager against a scripted mediation service and checks how,
 * when and how often each one ends. A test asks for a video with Show and then invokes the
 * service's events itself; the manager answers through onVideoAdHasEnded, which the fixture turns
 * into End records. The fixture's clock moves only in Run, which steps the application frame by
 * frame, so the manager's waits elapse there. The loader reads the mediation's show count, which
 * lets a test check that pictures are released before a video is requested.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/ports/TextureLoader.h"
#include "engine/scene/Application.h"
#include "platform/desktop/DiskFolder.h"
#include "playtest/ControlledDevice.h"
#include "services/ads/MediationRewardedVideoManager.h"
#include "support/TemporaryFolder.h"

namespace {

using VeloFramework::ToolManagers::Ads::MediationRewardedVideoManager;

/// A mediation service whose videos end when the test says.
class ScriptedMediation : public engine::AdMediation {
public:
    bool isReady = true;
    int shows = 0;

    void Initialize(const std::string&, const std::vector<engine::AdFormat>&) override {}
    void SetMetadata(const std::string&, const std::string&) override {}
    void SetConsent(bool) override {}
    void SetSegment(const engine::AdSegment&) override {}
    void SetUserId(const std::string&) override {}
    void SetClientSideCallbacks(bool) override {}
    void SetPaused(bool) override {}
    void OpenTestSuite() override {}
    bool IsRewardedVideoAvailable() override { return isReady; }
    void ShowRewardedVideo(const std::string&) override { ++shows; }
    void LoadRewardedVideo() override {}
    bool IsPlacementCapped(const std::string&) override { return false; }
    std::optional<engine::AdPlacement> FindPlacement(const std::string&) override { return std::nullopt; }
    void LoadInterstitial(const std::string&) override {}
    bool IsInterstitialReady(const std::string&) override { return false; }
    void ShowInterstitial(const std::string&, const std::string&) override {}
    void CreateBanner(const engine::BannerOptions&) override {}
    void LoadBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void SetBannerRefresh(bool) override {}
};

/// Counts the times it was asked to let go of pictures, and when the service was asked for a video by then.
class CountingLoader : public engine::TextureLoader {
public:
    explicit CountingLoader(const ScriptedMediation& mediation) : mediation_(mediation) {}

    bool Prepare(const engine::Texture&) override { return true; }
    void ReleaseUnused() override {
        ++releases;
        // Copies the show count at the moment of release: 0 means the video had not been requested
        // yet, and the initial -1 means no release happened.
        showsAtRelease = mediation_.shows;
    }

    int releases = 0, showsAtRelease = -1;

private:
    // A reference, so the mediation must outlive the loader; the fixture declares mediation_ first
    // for that.
    const ScriptedMediation& mediation_;
};

// One report from onVideoAdHasEnded, stamped with the fixture's clock. The error is reduced to
// whether there was one.
struct End {
    bool completed;
    std::string placementName;
    bool hasError;
    float atSeconds;
};

class RewardedVideo : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    // Options() runs while app_ is being built and reads folder_, mediation_ and loader_, so those
    // are declared above app_. The manager is made in the body, once the application and its ports
    // exist.
    RewardedVideo() : app_(Options()) {
        manager_ = std::make_unique<MediationRewardedVideoManager>();
        manager_->Subscribe();
        manager_->onVideoAdHasEnded.Add(owner_,
                                        [this](const engine::AdPlacement&, bool completed, const std::string& name,
                                               const std::optional<engine::AdError>& error) {
                                            // Run adds to seconds_ after RunFrame returns, so an
                                            // end reported inside a frame carries the time at
                                            // which that frame began.
                                            ends_.push_back({completed, name, error.has_value(), seconds_});
                                        });
    }

    engine::AppOptions Options() {
        engine::AppOptions options;
        options.ports.Provide<engine::AdMediation>(mediation_);
        options.ports.Provide<engine::TextureLoader>(loader_);
        options.ports.Provide<engine::Device>(std::make_shared<playtest::ControlledDevice>(playtest::Options{}));
        options.ports.Provide<engine::FileSystem>(std::make_shared<platform::DiskFolder>(folder_.Path()));
        return options;
    }

    void Run(float seconds) {
        // Rounding keeps float error from dropping a frame: 0.1 s is 6 frames even if the division
        // gives slightly less than 6.
        for (int i = 0; i < int(std::round(seconds / kFrame)); ++i) {
            app_.RunFrame(kFrame);
            seconds_ += kFrame;
        }
    }

    /// Asks for a video and lets it open.
    void Show() {
        manager_->ShowRewardedVideo("");
        Run(0.1f);
    }

    // Declaration order matters from here down: each member may use those above it, and
    // destruction runs in reverse, so manager_ goes before app_.
    TemporaryFolder folder_;
    std::shared_ptr<ScriptedMediation> mediation_ = std::make_shared<ScriptedMediation>();
    std::shared_ptr<CountingLoader> loader_ = std::make_shared<CountingLoader>(*mediation_);
    engine::Application app_;
    engine::Tracked owner_;
    std::unique_ptr<MediationRewardedVideoManager> manager_;
    std::vector<End> ends_;
    float seconds_ = 0;
};

// A reward and a close may arrive in either order. With both in, the end follows 0.25 s after the
// later one, so a reward 0.5 s after the close ends the video at 0.75 s. A close alone is given up
// after 1 s, and a reward at 1.5 s neither completes the video nor ends it again.
TEST_F(RewardedVideo, EachShownVideoEndsOnceWhateverTheOrderOfItsReportsAndAClosedOneWaitsForItsRewardAWhile) {
    struct Case {
        const char* name;
        float rewardAfterClose;  ///< negative: before the close; NAN: never
        bool completed;
        float endAfterClose;
    };
    for (const Case& test : {Case{"rewarded, then closed", -0.5f, true, 0.25f},
                             {"closed, then rewarded at once", 0.5f, true, 0.75f},
                             {"closed without a reward", NAN, false, 1.0f},
                             {"rewarded too late", 1.5f, false, 1.0f}}) {
        SCOPED_TRACE(test.name);
        ends_.clear();
        Show();
        // NAN fails this test and the one after the close, so that row never sends a reward.
        if (test.rewardAfterClose < 0) {
            mediation_->onRewarded.Invoke({"DefaultRewardedVideo", "Reward", 1});
            Run(-test.rewardAfterClose);
        }
        const float closedAt = seconds_;
        mediation_->onRewardedClosed.Invoke();
        if (test.rewardAfterClose > 0) {
            Run(test.rewardAfterClose);
            mediation_->onRewarded.Invoke({"DefaultRewardedVideo", "Reward", 1});
        }
        // Runs well past the longest wait, so a second end for the same video would show in the
        // count.
        Run(3);
        ASSERT_EQ(ends_.size(), 1u);
        EXPECT_EQ(ends_[0].completed, test.completed);
        EXPECT_FALSE(ends_[0].hasError);
        // Two frames of slack cover the frame-start stamp and waits that run out between frames.
        EXPECT_NEAR(ends_[0].atSeconds - closedAt, test.endAfterClose, 2 * kFrame);
    }
}

TEST_F(RewardedVideo, AVideoGivesBackTheFramesAndTheSoundHoweverItEnds) {
    engine::Listener().SetVolume(0.6f);
    // Set before the video opens, because 60 is the rate that has to come back after the 30 used
    // during playback.
    app_.targetFrameRate = 60;
    Show();
    EXPECT_EQ(loader_->releases, 1);
    EXPECT_EQ(loader_->showsAtRelease, 0) << "the pictures go before the video is asked for";
    EXPECT_EQ(mediation_->shows, 1);
    EXPECT_EQ(app_.targetFrameRate, 30);
    EXPECT_TRUE(engine::Listener().IsPaused());
    // The failure comes with no close event, so the error alone must end the video and restore the
    // frame rate and sound.
    mediation_->onRewardedShowFailed.Invoke({520, "broken"});
    Run(0.1f);
    ASSERT_EQ(ends_.size(), 1u);
    EXPECT_TRUE(ends_[0].hasError);
    EXPECT_EQ(app_.targetFrameRate, 60);
    EXPECT_FALSE(engine::Listener().IsPaused());
    EXPECT_FLOAT_EQ(engine::Listener().Volume(), 0.6f);
}

TEST_F(RewardedVideo, ARequestWhileAVideoPlaysIsIgnoredAndNoVideoReadyEndsAtOnce) {
    Show();
    // The first video has neither closed nor failed, so this request must not reach the service or
    // produce an end.
    Show();
    EXPECT_EQ(mediation_->shows, 1);
    EXPECT_TRUE(ends_.empty());
    mediation_->onRewardedClosed.Invoke();
    // Longer than the 1 s wait for a missing reward, so the closed video has ended by now.
    Run(2);
    EXPECT_EQ(ends_.size(), 1u);

    mediation_->isReady = false;
    ends_.clear();
    Show();
    // The count is cumulative: the 1 is left from the first video, so the refused request released
    // nothing.
    EXPECT_EQ(loader_->releases, 1) << "no video, nothing to make room for";
    ASSERT_EQ(ends_.size(), 1u);
    // With no video ready the reason travels in the placement name, and the end arrives without
    // the service being asked.
    EXPECT_EQ(ends_[0].placementName, "AdNotReady");
    EXPECT_FALSE(ends_[0].completed);
    EXPECT_EQ(mediation_->shows, 1);
}

}  // namespace
