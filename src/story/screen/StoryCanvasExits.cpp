// The reward, and the ways out of a level: onward, home, or once more.

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "services/prompts/AdsManager.h"
#include "shell/currency/LootController.h"
#include "shell/hub/GameManager.h"
#include "shell/navigation/IconTransition.h"
#include "story/flow/LevelController.h"
#include "story/flow/StoryModeManager.h"
#include "story/guess/GuessStoryController.h"
#include "story/screen/StoryCanvas.h"

namespace {

/// Null at the end of the book, and for a player without energy.
const LevelData::BookData::Level* PlayableLevelOf(const std::string& bookGUID) {
    if (!GameManager::instance) return nullptr;
    const GameManager& hub = *GameManager::instance;
    const LevelData::BookData* book = hub.levelData->GetBookDataByGUID(bookGUID);
    // Infinite energy outweighs an empty store, so a player at 0 who has it still goes on.
    if (!book || (SaveManager::data->energy <= 0 && !hub.HasInfiniteEnergy())) return nullptr;
    // currentLevel is used as an index, so a finished book of 10 levels stands at 10 and gives
    // null. A negative value turns into a huge one in the cast and fails the same test.
    const auto next = size_t(SaveManager::GetBookData(bookGUID)->currentLevel);
    return next < book->levels.size() ? &book->levels[next] : nullptr;
}

}  // namespace

void StoryCanvas::OnReward() {
    engine::log::Info("OnReward");
    PayReward(kReward);
}

void StoryCanvas::OnAdsReward() {
    engine::log::Info("OnAdsReward");
    // Tested before the ad opens, so nobody watches one for a reward already paid. PayReward tests
    // again, because the plain reward may be taken before the ad's callback comes.
    if (isRewardPaid_ || !AdsManager::instance) return;
    AdsManager::instance->OpenAndStageAdsAction("", [this] { PayReward(kAdReward); }, {});
}

/// The guess play has paid its energy at the start; the replay modes pay here.
void StoryCanvas::PayReward(int gold) {
    // The hub is tested first, so a call without one leaves the reward unpaid and open for a later
    // try. After that the exchange lets exactly one call through.
    if (!GameManager::instance || std::exchange(isRewardPaid_, true)) return;
    GameManager& hub = *GameManager::instance;
    const bool isGuessPlay = ActiveGuessController() != nullptr;
    if (!isGuessPlay && !hub.HasInfiniteEnergy()) hub.DeductEnergy(1, false);  // stored together with the gold
    const LootController* loot = hub.AddGold(gold, true);
    for (const auto& button : {rewardButton, adsRewardButton})
        if (button) button->interactable = false;

    const auto goOn = [this, isGuessPlay] { isGuessPlay ? GoToNextLevel() : GoToMain(); };
    if (!loot) return goOn();
    // The exit waits for the last particle and then for hideDuration. That delay is copied now, so
    // loot is not read when the particles end.
    loot->particleImage->onLastParticleFinished.Add(this,
                                                    [this, goOn, wait = loot->hideDuration] { After(wait, goOn); });
}

void StoryCanvas::GoToNextLevel() {
    // The flag is only read here. Setting it before the fallback below would make GoToMain return
    // at once and leave the player stuck on this screen.
    if (decisionMade) return;
    const GuessStoryController* play = ActiveGuessController();
    const auto* next = autoNextLevel && play ? PlayableLevelOf(play->bookGUID) : nullptr;
    if (!next) return GoToMain();

    decisionMade = true;
    IconTransition::instance->SceneTransition(next->sceneReference, play->GetObject().GetScene().Name(),
                                              {this, StoryModeManager::StartGuessPlay});
}

void StoryCanvas::GoToMain() {
    // Read and set in one step: a second press, or a press after another way was chosen, does
    // nothing.
    if (std::exchange(decisionMade, true)) return;
    StoryController* play = ActiveStoryController();
    if (play) play->SendLevelAbandonEventIfNeeded();
    engine::log::Info("GoToMain, gameMode: {}", play ? play->GetGameModeLabel() : "GuessStory");
    LevelController::instance->GoToMain();
}

void StoryCanvas::RetryLevel() {
    if (std::exchange(decisionMade, true)) return;
    ShowMenu(true);
    const StoryController* play = ActiveStoryController();
    if (!play) return;
    const std::string& scene = GetObject().GetScene().Name();
    // The mode is copied into the callback because the controller belongs to the scene that is
    // being replaced.
    IconTransition::instance->SceneTransition(scene, scene,
                                              {this, [mode = play->gameMode] { StoryModeManager::StartReplay(mode); }});
}
