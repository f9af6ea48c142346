// The level's screen during play: its buttons, the timers, the stage wipe and the counter.

#include "story/screen/StoryCanvas.h"

#include <fmt/format.h>

#include "engine/scene/Time.h"
#include "home/tutorials/TutorialLevel.h"
#include "services/prompts/AdPopUps.h"
#include "shell/audio/AudioManager.h"
#include "shell/hub/GameManager.h"
#include "shell/popups/Buttons.h"
#include "story/flow/LevelController.h"
#include "story/guess/GuessStoryController.h"
#include "story/replay/StoryController.h"
#include "story/screen/Show.h"

using engine::Ease;
using GameMode = StoryController::GameMode;

namespace {

// It must stay below kCoveredAt. The cover is full after 0.5 s and the stage changes at 1 s, so
// half a second of full cover hides the change. A longer fill would let the change show, and the
// uncovering fill would cut the covering one short.
constexpr float kWipeSeconds = 0.5f;
/// From the start of a wipe until the next stage opens behind it.
constexpr float kCoveredAt = 1;

// Null counts as a play that takes no input, so callers can pass a lookup's result straight in.
bool TakesInput(const StageController* play) { return play && !play->pause && !play->levelCompleted; }
bool CanBeHinted(const StageController* play) { return TakesInput(play) && !play->hinted; }

}  // namespace

// A controller that exists but is switched off in the hierarchy is treated as absent, and callers
// then go on to the replay controller.
GuessStoryController* StoryCanvas::ActiveGuessController() {
    GuessStoryController* play = GuessStoryController::instance.Get();
    return play && play->GetObject().ActiveInHierarchy() ? play : nullptr;
}

StoryController* StoryCanvas::ActiveStoryController() { return StoryController::instance.Get(); }

// Capped first, then rounded down: 59.9 gives "59s", 75.8 gives "01:15", and 4000 is cut to 3599
// and gives "59:59".
std::string StoryCanvas::FormatElapsedTime(float seconds) {
    const int whole = int(std::floor(std::min(seconds, kLongestTime)));
    return whole < 60 ? fmt::format("{}s", whole) : fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void StoryCanvas::Awake() {
    instance = this;
    horizontalScrollToTarget = Get<HorizontalScrollToTarget>();
    if (!GuessStoryController::IsQATestMode) Show(tutorialLevel);
}

void StoryCanvas::Start() {
    amountTMP = amountTextTransform->Get<ui::Text>();
    // The resting colour and place are read once, before any jump, because each jump starts from
    // them and returns to them. Reading them during a jump would make a passing state permanent.
    currentTextColor = amountTMP->color;
    amountTextDefaultPosition = amountTextTransform->AnchoredPosition();
    if (!SaveManager::data->tutorialLevel) Show(homeButton, false);
    ShowTime(gameMode2TimeElapsed);
    BindButtons();

    // A guess play decides for itself whether the hint button is shown. Without one, only the
    // Replay mode offers it, so the star modes run without hints.
    if (auto* guess = ActiveGuessController()) return guess->RefreshStoryHintButtonVisibility();
    Show(showAdHintButton, StoryController::instance && StoryController::instance->gameMode == GameMode::Replay);
}

void StoryCanvas::BindButtons() {
    for (const auto& button : goToMainButton) SetOnClick(button, this, [this] { GoToMain(); });
    SetOnClick(homeButton, this, [this] { GoToMain(); });
    SetOnClick(settingButton, this, GoToSetting);
    SetOnClick(rewardButton, this, [this] { OnReward(); });
    SetOnClick(adsRewardButton, this, [this] { OnAdsReward(); });
    SetOnClick(retryButton, this, [this] { RetryLevel(); });
    SetOnClick(centerResizeButton, this, CenterAndResize);
    SetOnClick(showAdGoldButton, this, ShowWatchAdForGold);
    SetOnClick(showAdHintButton, this, ShowWatchAdHint);
}

void StoryCanvas::Update() {
    if (!hasStarted || !StoryController::instance) return;
    const GameMode mode = StoryController::instance->gameMode;
    if (mode == GameMode::HiddenObject) return CountDown();
    if (mode != GameMode::TimeTrial) return;
    gameMode2TimeElapsed = std::min(gameMode2TimeElapsed + engine::Time().deltaTime, kLongestTime);
    ShowTime(gameMode2TimeElapsed);
}

// Clearing hasStarted before the failure is shown makes this happen once; otherwise Update would
// come back here on the next frame with the time still at 0.
void StoryCanvas::CountDown() {
    gameMode3TimeElapsed = std::max(gameMode3TimeElapsed - engine::Time().deltaTime, 0.0f);
    ShowTime(gameMode3TimeElapsed);
    if (gameMode3TimeElapsed > 0) return;
    hasStarted = false;
    ShowGameMode3Incomplete();
}

void StoryCanvas::ShowTime(float seconds) {
    // The text is rebuilt only when the whole second changes: 12.1 and 12.9 both count as 12, and
    // the second call returns here. Starting shownSeconds_ at -1 lets the very first call, with 0,
    // through.
    if (std::exchange(shownSeconds_, int(seconds)) == int(seconds)) return;
    if (timeElapsedTMP) timeElapsedTMP->SetText(FormatElapsedTime(seconds));
}

void StoryCanvas::Wipe(engine::Action action) {
    // The action waits in a member and not in the timer's capture, so that DropWipeAction can take
    // it away while the cover still lifts on time.
    wipeAction_ = std::move(action);
    FillWipe(1, 0, 1);
    if (amountTMP) amountTextTransform->SetAnchoredPosition(amountTextDefaultPosition);
    After(kCoveredAt, [this] {
        wipeAction_.InvokeOnce();
        ShowUpdateStageAmount();
        FillWipe(0, 1, 0);
    });
}

// Wipe covers from origin 1 and uncovers towards origin 0, so the cover grows from one side and
// leaves by the other. The origin switches while the picture is completely filled, where no jump
// can be seen. The running fill is cancelled first, or two tweens would write fillAmount in the
// same frame.
void StoryCanvas::FillWipe(int origin, float from, float to) const {
    if (!image) return;
    engine::CancelTweens(image->GetObject());
    image->fillOrigin = origin;
    Animate(image->GetObject())
        .Value(from, to, kWipeSeconds, [this](float amount) { image->fillAmount = amount; })
        .SetEase(Ease::InOutSine);
}

// Both moves aim at goals measured from the resting position and not from where the counter is
// now, so repeated jumps cannot drift. With the default values it rises 10 units in 0.2 s and
// falls back in another 0.2 s. Before Start has run, amountTMP is still null and nothing happens.
void StoryCanvas::ShowUpdateStageAmount() {
    if (!amountTMP) return;
    const auto moveTo = [this](float height) -> engine::Tween& {
        const engine::Vec2 goal = amountTextDefaultPosition + engine::Vec2{0, height};
        return Animate(amountTMP->GetObject()).MoveAnchored(*amountTextTransform, goal, jumpDuration);
    };
    TintCounter(currentTextColor, jumpTextColor).SetEase(Ease::OutCubic);
    // moveTo is captured by value because this callback runs after the function has returned. The
    // tint back is delayed by the length of the fall, so the colour starts to fade as the counter
    // lands.
    moveTo(jumpHeight).SetEase(Ease::OutQuad).OnComplete([this, moveTo] {
        moveTo(0).SetEase(Ease::InQuad);
        TintCounter(jumpTextColor, currentTextColor).SetDelay(jumpDuration).SetEase(Ease::InCubic);
    });
}

// The tween is returned so that the caller can add its own ease and delay. amountTMP is not tested
// here; the caller has to do that.
engine::Tween& StoryCanvas::TintCounter(engine::Color from, engine::Color to) const {
    const auto tint = [this](engine::Color color) { amountTMP->color = color; };
    return Animate(amountTMP->GetObject()).Value(from, to, jumpDuration / 2, tint);
}

void StoryCanvas::ShowCorrect(engine::Vec2 position) const {
    if (starEffectController) starEffectController->Activate(position);
}

void StoryCanvas::ShowWrong(engine::Vec2 position) const {
    if (crossEffectController) crossEffectController->Activate(position);
}

void StoryCanvas::ShowMark(engine::Vec2 position) const {
    if (markEffectController) markEffectController->Activate(position);
}

void StoryCanvas::ShowMenu(bool isShown) const {
    Show(topGroup, isShown);
    Show(bottomGroup, isShown);
}

// Undoes HideMenu and puts away the flourish and the title. The result and failure panels are not
// switched here.
void StoryCanvas::Restart() const {
    ShowMenu(true);
    Show(stage1, false);
    Show(stage2, false);
}

void StoryCanvas::CenterAndResize() {
    AudioManager::PlaySFX("select");
    if (const StageController* play = StageController::Running()) play->CenterLayout();
}

void StoryCanvas::GoToSetting() {
    if (TutorialLevel::instance && TutorialLevel::instance->ShouldLockGuessStoryInputForShowHintFTUE()) return;
    LevelController::GoToSetting();
}

void StoryCanvas::ShowWatchAdForGold() {
    if (!TakesInput(StageController::Running())) return;
    if (GameManager::instance && GameManager::instance->adGold) GameManager::instance->adGold->Open();
}

void StoryCanvas::ShowWatchAdHint() {
    // A guess play answers the press even when it refuses the hint, so the replay checks below are
    // reached only when there is none.
    if (TryShowGuessStoryHint(false)) return;
    const StoryController* play = ActiveStoryController();
    if (!CanBeHinted(play) || play->IsStageFull()) return;
    OpenAdHint();
}

void StoryCanvas::OpenAdHint() {
    if (GameManager::instance && GameManager::instance->adHint) GameManager::instance->adHint->Open();
}

bool StoryCanvas::TryShowGuessStoryHint(bool bypassAds) {
    GuessStoryController* play = ActiveGuessController();
    // One test covers two cases: with no guess play the answer is false and the caller may try
    // elsewhere, while a play that is paused, finished or already hinted swallows the press and
    // answers true.
    if (!CanBeHinted(play)) return play != nullptr;
    const bool isLesson = TutorialLevel::instance && TutorialLevel::instance->isShowHintFTUEActive;
    const bool isFree = bypassAds || isLesson || GuessStoryController::IsQATestMode;
    // With no hint left, the button is brought up to date instead of an ad being offered for
    // nothing. A full stage does nothing, and only after both tests does it matter whether the
    // hint is free or costs an ad.
    if (!play->HasAvailableStoryHint())
        play->RefreshStoryHintButtonVisibility();
    else if (!play->IsStageFull())
        isFree ? play->GetStoryHint() : OpenAdHint();
    return true;
}
