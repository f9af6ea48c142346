// The support-ad timer: every two minutes in a level bring an offer of gold for a video.
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "story/play/StageController.h"
#include "story/screen/Show.h"
#include "story/screen/StoryCanvas.h"

namespace {

constexpr int kRefusalsBeforeForcedAd = 2;

}  // namespace

void StageController::TickAdsTimer() {
    if (!SaveManager::data->adsReady) return;
    if (!adWaitsForPopup_) adsTimeElapsed += engine::Time().deltaTime;
    if (adsTimeElapsed < adsTimeElapsedMax) return;

    adsTimeElapsed = 0;
    if (!std::exchange(adWaitsForPopup_, false)) OpenSupportAd(TakeSupportAdTurn());
}

StageController::SupportAd StageController::TakeSupportAdTurn() {
    return SaveManager::data->adsDenied < kRefusalsBeforeForcedAd ? SupportAd::Voluntary : SupportAd::Forced;
}

void StageController::OpenSupportAd(SupportAd) const {
    engine::log::Info("Ad timer elapsed, showing prompt.");
    Show(gameplayCanvas->showAdGoldButton, true);
}
