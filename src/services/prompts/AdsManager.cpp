/*
 * Takes a request for a rewarded ad from staging to its outcome. Staging stores the caller's
 * actions and a new request number; the request then succeeds at once, opens the ticket prompt or
 * plays a video. Ticket, video and no-ads purchase all end in the same stored success action,
 * which is emptied before it runs so that it cannot pay twice.
 */
#include "services/prompts/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/hub/Velo.h"
#include "services/ads/ToolAdsManager.h"
#include "services/shop/IAPManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/Buttons.h"
#include "shell/save/SaveManager.h"

namespace {

SaveManager::Data& Save() { return SaveManager::data; }

}  // namespace

void AdsManager::Start() {
    SetOnClick(closeButton, this, [this] { CloseAdPrompt(); });
    SetOnClick(popUpYesButton, this, [this] { SelectYesUseAdsTicket(); });
    SetOnClick(popUpNoButton, this, [this] { SelectWatchAds(); });
}

// Replaces whatever was staged before. The new number makes the end of an older video stale: one
// started as request 4 is ignored once request 5 is staged.
void AdsManager::Stage(const std::string& id, Action success, Action reject, Action unpaid) {
    analyticID = id;
    successAction = std::move(success);
    rejectAction = std::move(reject);
    onUnpaid_ = std::move(unpaid);
    ++request_;
}

void AdsManager::OpenAndStageAdsAction(const std::string& id, Action success, Action reject) {
    Stage(id, std::move(success), std::move(reject), {});
    if (Save().premiumData.hasNoAds) {
        // Emptied before the call, so an action that stages a new request does not have it wiped
        // afterwards.
        if (const Action run = std::exchange(successAction, {})) run();
        return;
    }
    // Without a ticket there is nothing to choose, so the prompt is skipped.
    if (Save().adsTicket <= 0) return ShowRewardedAd();
    if (adsTicketQty) adsTicketQty->SetText(fmt::format("x {}", Save().adsTicket));
    OpenAdPrompt();
}

void AdsManager::ForceAndStageAdsAction(const std::string& id, Action success, Action reject, Action unpaid) {
    Stage(id, std::move(success), std::move(reject), std::move(unpaid));
    ShowRewardedAd();
}

void AdsManager::ShowRewardedAd() {
    engine::log::Info("ShowVideoAd Result: {}", successAction ? 1 : 0);
    // The number is captured when the video starts and compared with the current one when it ends.
    const auto onEnd = [this, request = request_](const PlacementReward&, bool result) {
        engine::log::Info("ShowVideoAd Result: {}", result ? "True" : "False");
        if (request != request_) return;
        if (!result) {
            if (const Action run = std::exchange(onUnpaid_, {})) run();
            return;
        }
        if (!engine::IsBlank(analyticID)) engine::log::Info("Ads Analytic Sent: {}", analyticID);
        // Dropped before the reward runs; clearing it later could erase the unpaid action of a
        // request that the reward stages.
        onUnpaid_ = {};
        if (const Action run = std::exchange(successAction, {})) run();
    };
    Velo::Ads()->ShowVideoAd({this, onEnd}, "");
}

void AdsManager::OpenAdPrompt() {
    engine::log::Info("Ads OpenAdPrompt, has No Ads IAP: {}, adsTicket: {}", Save().premiumData.hasNoAds,
                      Save().adsTicket);
    Show();
}

void AdsManager::CloseAdPrompt() {
    engine::log::Info("Ads CloseAdPrompt");
    analyticID.clear();
    Hide();
}

void AdsManager::SelectYesUseAdsTicket() {
    if (!IsAnswerable()) return;
    if (Save().adsTicket <= 0) {
        // The prompt stays up and the actions stay staged while the shop opens, so a player who
        // buys tickets can come back and press again.
        if (!IAPManager::instance) return;
        IAPManager::instance->Open();
        IAPManager::instance->CurrencyTab(true);
        return;
    }
    // The ticket is taken and saved before the reward runs.
    --Save().adsTicket;
    SaveManager::SaveGame(true);
    const Action run = std::exchange(successAction, {});
    CloseAdPrompt();  // first, so that nothing the reward does can leave the ticket on offer
    if (run) run();
}

void AdsManager::SelectWatchAds() {
    if (!IsAnswerable()) return;
    // Choosing the video counts as rejecting the ticket, so this runs before the outcome of the
    // video is known.
    if (const Action run = std::exchange(rejectAction, {})) run();
    ShowRewardedAd();
    // Closing leaves the request number and the success action alone, so the video can still pay.
    CloseAdPrompt();
}
