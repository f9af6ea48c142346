// The screens at the end of a run: completed, the two results with their stars, and the two failures.

#include <fmt/format.h>

#include "shell/hub/GameManager.h"
#include "story/pieces/StoryHand.h"
#include "story/replay/StoryController.h"
#include "story/screen/Show.h"
#include "story/screen/StoryCanvas.h"

using engine::Ease;

namespace {

// The beat of the whole sequence: the flourish starts at 0 s, the title at 0.5 s, and the panel
// follows at about 1 s, as the flourish goes.
constexpr float kStepSeconds = 0.5f;
constexpr float kTitleStartScale = 0.5f;
constexpr engine::Color kNotEarned{0.5f, 0.5f, 0.5f, 1};
constexpr size_t kOutOfTries = 2, kOutOfTime = 3;

void Write(const engine::Ref<ui::Text>& box, std::string_view text) {
    if (box) box->SetText(text);
}

}  // namespace

void StoryCanvas::ShowGameMode1Completed() {
    EndPlay(StageController::Running());
    PopIn(menuButton ? &menuButton->GetObject() : nullptr);
}

// The stars come from the saved record and not from the time just run. Without a record the tier
// is 0 and each row shown turns grey.
void StoryCanvas::ShowGameMode2Complete() {
    const StoryController* play = ActiveStoryController();
    if (!play) return;
    const SaveManager::LevelData* record = play->GetSaveLevelData();
    const auto& rules = play->targetLevelData->gameMode2;
    ShowResult(record ? record->star2 : 0, gameMode2TimeElapsed,
               {rules.silverStarTime, rules.goldStarTime, rules.iridumStarTime});
}

void StoryCanvas::ShowGameMode3Complete() {
    const StoryController* play = ActiveStoryController();
    if (!play) return;
    const SaveManager::LevelData* record = play->GetSaveLevelData();
    const auto& rules = play->targetLevelData->gameMode3;
    // A search counts down, so seconds left are turned into seconds used, for the run and the
    // limits alike. With a start of 120, 45 left is shown as 75, "01:15", and a limit of 30 left
    // as "01:30".
    const auto used = [&rules](auto secondsLeft) { return float(rules.timeStart) - float(secondsLeft); };
    ShowResult(record ? record->star3 : 0, used(gameMode3TimeElapsed),
               {used(rules.silverStarTime), used(rules.goldStarTime), used(rules.iridumStarTime)});
}

void StoryCanvas::ShowGameMode2Incomplete() const {
    if (decorateHand) decorateHand->Release();
    ShowFailure(kOutOfTries, "You ran out of tries");
}

void StoryCanvas::ShowGameMode3Incomplete() const { ShowFailure(kOutOfTime, "You ran out of time"); }

// Setting levelCompleted makes TakesInput refuse, which closes the ad and hint buttons. Failures
// pass through here too, so the flag means that the run is over, not that it was won. Without a
// play the controls are still hidden.
void StoryCanvas::EndPlay(StageController* play) const {
    HideMenu();
    if (!play) return;
    play->levelCompleted = true;
    play->CenterLayout();
}

/// The flourish and the camera first, then the title, and last `panel` and the reward.
void StoryCanvas::PopIn(engine::Ref<engine::Object> panel) {
    // The delayed calls below are tied to these two objects, so cancelling here keeps an earlier
    // sequence from showing or hiding things in the middle of this one.
    engine::CancelTweens(*stage1);
    engine::CancelTweens(*stage2);
    Show(stage1);
    const auto stepBack = [this](float size) {
        if (gameplayCamera) gameplayCamera->orthographicSize = size;
    };
    // OutBack overshoots, so the view passes kEndView for a moment before it settles there.
    Animate().Value(kPlayView, kEndView, kStepSeconds, stepBack).SetEase(Ease::OutBack);

    Animate(*stage2).Call(kStepSeconds, [this, panel = std::move(panel)] {
        stage2->SetLocalScale(kTitleStartScale);
        Show(stage2);
        Animate(*stage2).Scale(1, kStepSeconds).SetEase(Ease::OutBack).OnComplete([this, panel] {
            Show(panel);
            Show(goldRewardGroup);
        });
    });
    Animate(*stage1).Call(2 * kStepSeconds, [this] { Show(stage1, false); });
}

/// `limits` are the times that earn the silver, the gold and the iridium star.
void StoryCanvas::ShowResult(int tier, float seconds, const std::array<float, 3>& limits) {
    EndPlay(ActiveStoryController());
    Write(completedScoreTimeTMP, FormatElapsedTime(seconds));
    // The shorter of the two lists sets the number of rows, so a scene with fewer time boxes is
    // fine. Each row that is not earned also needs its star, because at() throws when one is
    // lacking.
    for (size_t row = 0; row < std::min(scoreTimeTMP.size(), limits.size()); ++row) {
        scoreTimeTMP[row]->SetText(FormatElapsedTime(limits[row]));
        // Row 0 is silver, so a row is earned when the tier is above its index. With tier 2, rows
        // 0 and 1 keep the scene's colours and row 2 turns grey.
        if (tier <= int(row)) scoreTimeTMP[row]->color = scoreStar.at(row)->color = kNotEarned;
    }
    PopIn(gameMode2CompleteObj);
}

// The message is written in any case, but the panel and the energy need a replay play. GameManager
// must exist by then, as its maximum is read without a test.
void StoryCanvas::ShowFailure(size_t message, std::string_view fallback) const {
    Write(incompleteTMP, TextAt(uiText, message, fallback));
    if (!ActiveStoryController()) return;
    EndPlay(ActiveStoryController());
    Write(retryEnergyTMP, fmt::format("{}/{}", SaveManager::data->energy, GameManager::instance->energyMaxCount));
    Show(gameMode2IncompleteObj);
    Show(goldRewardGroup);
}
