#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/effects/FeedbackEffects.h"
#include "shell/effects/HorizontalScrollToTarget.h"
#include "shell/text/UIText.h"

class FurnitureBag;
class GuessStoryController;
class StageController;
class StoryController;
class StoryHand;

/// The screen of a level, in every mode: its controls, the timers of the star modes, the stage wipe, the end screens,
/// the reward, and the ways onward.
class StoryCanvas : public engine::Component {
public:
    static constexpr int kReward = 50, kAdReward = 100;
    /// The most that a timer shows: 59:59.
    static constexpr float kLongestTime = 3599;
    /// The camera's size in play, and once it has stepped back from the finished room. The camera keeps the design's
    /// width in sight on a taller screen, so that the room is as wide there as on the design's shape.
    static constexpr float kPlayView = 5.12f, kEndView = 6;

    static inline engine::Ref<StoryCanvas> instance;

    // The controls.
    engine::Ref<ui::RectTransform> topGroup, bottomGroup;
    engine::Ref<ui::Button> homeButton, settingButton, centerResizeButton, showAdGoldButton, showAdHintButton;
    std::vector<engine::Ref<ui::Button>> goToMainButton;
    /// The pouch, the timer of both star modes, the time trial's panel, and the strip of hidden objects.
    engine::Ref<engine::Object> gameMode1BottomObject, gameMode2TopObject, gameMode2BottomObject, gameMode3BottomObject;
    /// Each shows its target on a child called "picture".
    std::vector<engine::Ref<ui::Button>> searchStickerImageList;
    engine::Ref<FurnitureBag> furnitureBag;
    engine::Ref<StoryHand> decorateHand;
    /// The stage counter.
    engine::Ref<ui::RectTransform> amountTextTransform;
    engine::Color jumpTextColor;
    float jumpHeight = 10, jumpDuration = 0.2f;
    engine::Ref<ui::Text> timeElapsedTMP;
    /// The stage wipe.
    engine::Ref<ui::Image> image;
    engine::Ref<StarEffectController> starEffectController;
    engine::Ref<CrossEffectController> crossEffectController;
    engine::Ref<MarkEffectController> markEffectController;
    engine::Ref<engine::Camera> gameplayCamera;
    engine::Ref<engine::Object> tutorialLevel;
    /// Entries 2 and 3 are the two ways to fail.
    engine::Ref<UIText> uiText;
    engine::Ref<HorizontalScrollToTarget> horizontalScrollToTarget;

    // The end screens.
    /// A flourish of one second, and the title that pops in over it.
    engine::Ref<engine::Object> stage1, stage2;
    engine::Ref<ui::Button> menuButton;
    /// The result and the failure panel of both star modes.
    engine::Ref<engine::Object> gameMode2CompleteObj, gameMode2IncompleteObj;
    engine::Ref<engine::Object> goldRewardGroup;
    engine::Ref<ui::Button> rewardButton, adsRewardButton, retryButton;
    engine::Ref<ui::Text> rewardAmountTMP, adsRewardAmountTMP, completedScoreTimeTMP, incompleteTMP, retryEnergyTMP;
    /// Silver, gold and iridium.
    std::vector<engine::Ref<ui::Text>> scoreTimeTMP;
    std::vector<engine::Ref<ui::Image>> scoreStar;
    /// The guess play's reward leads straight into the book's next level.
    bool autoNextLevel = false;

    /// The level's record was completed before this run.
    bool replay = false;
    /// The player is on the way out of this scene; never cleared.
    bool decisionMade = false;
    /// A star mode's run is being timed.
    bool hasStarted = false;
    /// The time trial's seconds so far, and the seconds left of a search.
    float gameMode2TimeElapsed = 0, gameMode3TimeElapsed = 0;

    /// Null unless the guess play is switched on.
    static GuessStoryController* ActiveGuessController();
    static StoryController* ActiveStoryController();
    /// "59s", then "01:00".
    static std::string FormatElapsedTime(float seconds);

    // During play.
    /// Covers the screen, runs `action` after a second, and uncovers it.
    void Wipe(engine::Action action);
    /// A wipe under way goes on without its action.
    void DropWipeAction() { wipeAction_ = nullptr; }
    /// The counter jumps.
    void ShowUpdateStageAmount();
    void ShowCorrect(engine::Vec2 position) const;
    void ShowWrong(engine::Vec2 position) const;
    void ShowMark(engine::Vec2 position) const;
    void HideMenu() const { ShowMenu(false); }
    void Restart() const;
    static void CenterAndResize();
    static void GoToSetting();
    static void ShowWatchAdForGold();
    static void ShowWatchAdHint();
    static void OpenAdHint();
    static void ShowFTUEHint() { TryShowGuessStoryHint(true); }
    /// False when there is no guess play to ask.
    static bool TryShowGuessStoryHint(bool bypassAds);

    // The end screens.
    void ShowGameMode1Completed();
    void ShowGameMode2Complete();
    void ShowGameMode3Complete();
    void ShowGameMode2Incomplete() const;
    void ShowGameMode3Incomplete() const;

    // The ways onward. The reward is paid once, and only the first way that is chosen is taken.
    void OnReward();
    void OnAdsReward();
    void GoToNextLevel();
    void GoToMain();
    void RetryLevel();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void BindButtons();
    void ShowMenu(bool isShown) const;
    void ShowTime(float seconds);
    void CountDown();
    void FillWipe(int origin, float from, float to) const;
    engine::Tween& TintCounter(engine::Color from, engine::Color to) const;

    void EndPlay(StageController* play) const;
    void PopIn(engine::Ref<engine::Object> panel);
    void ShowResult(int tier, float seconds, const std::array<float, 3>& limits);
    void ShowFailure(size_t message, std::string_view fallback) const;
    void PayReward(int gold);

    engine::Ref<ui::Text> amountTMP;
    engine::Color currentTextColor;
    engine::Vec2 amountTextDefaultPosition{0};
    engine::Action wipeAction_;
    int shownSeconds_ = -1;
    bool isRewardPaid_ = false;
};
