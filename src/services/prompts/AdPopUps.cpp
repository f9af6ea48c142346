/*
 * Runs the three rewarded-video offers of a level and pauses or resumes the story controller
 * around them. A press or the end of the countdown either refuses the offer, which lets the play
 * go on, or hands AdsManager a reward action that runs if the video pays. Controllers are found
 * through their static instances at each use, so a callback that runs late acts on the one present
 * then, and each lookup may give null.
 */
#include "services/prompts/AdPopUps.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "services/prompts/AdsManager.h"
#include "shell/hub/GameManager.h"
#include "shell/popups/Buttons.h"
#include "story/guess/GuessStoryController.h"
#include "story/replay/StoryController.h"
#include "story/screen/StoryCanvas.h"

namespace {

constexpr const char* kAdLogLine = "An ad should play here and reward 50 gold on successful complete";

/// The controller that the gold offers resume: the guess play's, else the replay's.
StageController* GoldController() {
    // Presence alone decides here, even when the guess play's object is inactive; HintController
    // also asks that it be active.
    if (GuessStoryController::instance) return GuessStoryController::instance.Get();
    return StoryController::instance.Get();
}

/// The controller that the hint offer pauses: the guess play's while it is on, else the replay's.
StageController* HintController() {
    // A guess play that is loaded but switched off in the hierarchy leaves the hint offer to the
    // replay.
    if (GuessStoryController::instance && GuessStoryController::instance->GetObject().ActiveInHierarchy())
        return GuessStoryController::instance.Get();
    return StoryController::instance.Get();
}

// Null is accepted, since both lookups above may find no controller.
void SetPaused(StageController* play, bool isPaused) {
    if (play) play->pause = isPaused;
}

/// A replay gives back its held piece and stands still.
void PauseReplay() {
    StoryController* replay = StoryController::instance.Get();
    if (!replay) return;
    // A held piece is sent back only in Replay mode; in other modes the play is just paused.
    if (replay->gameMode == StoryController::GameMode::Replay) replay->ForceReturnHeldItem();
    replay->pause = true;
}

void ShowAdGoldButton(StageController* play, bool isShown) {
    if (play && play->gameplayCanvas && play->gameplayCanvas->showAdGoldButton)
        play->gameplayCanvas->showAdGoldButton->GetObject().SetActive(isShown);
}

}  // namespace

void AdGold::Start() {
    SetOnClick(closeButton, this, [this] { Close(); });
    SetOnClick(getGoldButton, this, [this] { AdsGet50GoldAd(); });
}

void AdGold::Open() {
    PauseReplay();
    Show();
}

void AdGold::Close() {
    // A second press during the hide, or one on a popup that is not up, would otherwise count
    // another refusal.
    if (IsClosing() || !IsShown()) return;
    Hide([] {
        StageController* play = GoldController();
        ShowAdGoldButton(play, true);
        SetPaused(play, false);
        // The count is raised inside the log call's argument, so removing this log would also stop
        // refusals from being counted.
        engine::log::Info("counter: {}", ++SaveManager::data->adsDenied);
    });
}

void AdGold::AdsGet50GoldAd() {
    if (IsClosing() || !IsShown()) return;
    engine::log::Info(kAdLogLine);
    // Hides without the callback that Close passes, so accepting the offer counts no refusal.
    HideAtOnce();
    StageController* play = GoldController();
    ShowAdGoldButton(play, false);
    SetPaused(play, false);
    if (!AdsManager::instance) return;
    // No unpaid action is needed, because the play was already resumed above and nothing waits for
    // the video.
    AdsManager::instance->ForceAndStageAdsAction("", [] { GameManager::instance->AddGold(kGold, true); }, {});
}

void AdGoldForced::Open() {
    Show();
    Animate()
        .Value(kCountdownSeconds, 1, kCountdownSeconds, [this](float value) { ShowCountdown(value); })
        .OnComplete([this] { Close(); });
}

void AdGoldForced::ShowCountdown(float value) {
    if (!adsBeginTMP) return;
    const std::string words = TextAt(uiText, 1, "Ads begin in {time}");
    // The cast drops the fraction, so 2.7 is shown as 2.
    adsBeginTMP->SetText(engine::ReplaceAll(words, "{time}", std::to_string(int(value))));
}

void AdGoldForced::Close() {
    HideAtOnce();
    PauseReplay();
    const auto resume = [] {
        if (StoryController::instance) StoryController::instance->pause = false;
    };
    // A paid video adds the gold and then resumes; an unpaid one only resumes. Without the second
    // action the replay paused above would stay paused after an unpaid video.
    AdsGet50GoldAd(
        [resume] {
            GameManager::instance->AddGold(AdGold::kGold, true);
            resume();
        },
        resume);
}

void AdGoldForced::AdsGet50GoldAd(std::function<void()> rewardAction, std::function<void()> onUnpaid) {
    engine::log::Info(kAdLogLine);
    if (!AdsManager::instance) {
        // No video will end without a manager, so the unpaid action runs at once to release the
        // waiting caller.
        if (onUnpaid) onUnpaid();
        return;
    }
    AdsManager::instance->ForceAndStageAdsAction("", std::move(rewardAction), {}, std::move(onUnpaid));
}

void AdHint::Start() {
    SetOnClick(closeButton, this, [this] { Close(); });
    SetOnClick(getHintButton, this, [this] { GetHint(); });
}

void AdHint::Open() {
    SetPaused(HintController(), true);
    Show();
}

void AdHint::Close() {
    if (IsClosing() || !IsShown()) return;
    Hide([] { SetPaused(HintController(), false); });
}

void AdHint::GetHint() {
    if (IsClosing() || !IsShown()) return;
    engine::log::Info("GetHint");
    if (!AdsManager::instance) return;
    // The popup stays up meanwhile. Success gives the hint and then closes, which lifts the pause;
    // an unpaid video leaves the offer open and the play paused, so the player can try again or
    // close it.
    AdsManager::instance->OpenAndStageAdsAction("",
                                                [this] {
                                                    if (StageController* play = HintController()) play->GetStoryHint();
                                                    Close();
                                                },
                                                {});
}
