// The support-ad timer: every two minutes in a level bring an offer of gold for a video.
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "services/prompts/AdPopUps.h"
#include "shell/hub/GameManager.h"
#include "story/play/StageController.h"
#include "story/screen/Show.h"
#include "story/screen/StoryCanvas.h"

namespace {

constexpr int kRefusalsBeforeForcedAd = 2;

}  // namespace

void StageController::TickAdsTimer() {
    if (!SaveManager::data->adsReady) return;
    adsTimeElapsed += engine::Time().deltaTime;
    if (adsTimeElapsed < adsTimeElapsedMax) return;

    // An interval that runs out under a gold offer opens none, and a new one begins when the offer has closed.
    if (IsSupportAdShowing()) {
        intervalEndedUnderOffer_ = true;
        return;
    }
    adsTimeElapsed = 0;
    if (!std::exchange(intervalEndedUnderOffer_, false)) OpenSupportAd(TakeSupportAdTurn());
}

bool StageController::IsSupportAdShowing() {
    if (!GameManager::instance) return false;
    return IsShowing(GameManager::instance->adGold) || IsShowing(GameManager::instance->adGoldForced);
}

StageController::SupportAd StageController::TakeSupportAdTurn() {
    return SaveManager::data->adsDenied < kRefusalsBeforeForcedAd ? SupportAd::Voluntary : SupportAd::Forced;
}

void StageController::OpenSupportAd(SupportAd prompt) const {
    engine::log::Info("Ad timer elapsed, showing prompt.");
    Show(gameplayCanvas->showAdGoldButton, true);
    if (!GameManager::instance) return;
    GameManager& hub = *GameManager::instance;
    if (prompt == SupportAd::Voluntary && hub.adGold) hub.adGold->Open();
    if (prompt == SupportAd::Forced && hub.adGoldForced) hub.adGoldForced->Open();
}
