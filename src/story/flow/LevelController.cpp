/*
 * Decides where the player goes on leaving a gameplay scene and passes the request to the hub. The
 * way out may first lead through a rewarded video, whose callbacks then finish the exit.
 */
#include "story/flow/LevelController.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "services/prompts/AdPopUps.h"
#include "shell/hub/GameManager.h"
#include "story/replay/StoryController.h"

namespace {

constexpr int kExitAdGold = 50;

// Exactly half is not enough: with a maximum of 120, an elapsed 60 owes nothing and 61 does.
bool OwesExitAd(const StoryController& play) {
    if (play.gameMode != StoryController::GameMode::Replay) return false;
    const float halfTime = play.adsTimeElapsedMax / 2;
    engine::log::Info("StoryController.instance.adsTimeElapsed: {}, halfTime: {}", play.adsTimeElapsed, halfTime);
    return play.adsTimeElapsed > halfTime;
}

}  // namespace

void LevelController::GoToMain() {
    if (std::exchange(oncePerInstance, true) || !GameManager::instance) return;
    GameManager& hub = *GameManager::instance;
    if (StoryController::instance && OwesExitAd(*StoryController::instance) && hub.adGoldForced) {
        // The hub is looked up again because the callback may run long after this method has
        // returned.
        const auto leave = [] {
            if (GameManager::instance) GameManager::instance->GoToMain();
        };
        // `leave` is captured by value, since the local one is gone by then. Both callbacks end in
        // it, and only this one pays gold first.
        const auto reward = [leave] {
            if (GameManager::instance) GameManager::instance->AddGold(kExitAdGold, true);
            leave();
        };
        return hub.adGoldForced->AdsGet50GoldAd(reward, leave);
    }
    if (!StoryController::instance && forceGoToTown) return hub.GoToTownRoomScene(GetObject().GetScene().Name());
    hub.GoToMain();
}

void LevelController::GoToSetting() {
    // A held piece goes back before the settings open.
    if (StoryController::instance) StoryController::instance->ForceReturnHeldItem();
    if (GameManager::instance) GameManager::instance->GoToSetting();
}
