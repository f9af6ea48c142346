/*
 * Two small components use the ad facade: one plays a rewarded video and logs the outcome, the
 * other waits for the facade, listens for offerwall credits and shows the latest amount.
 */
#include "services/ads/AdDemonstrations.h"

#include "engine/core/Log.h"
#include "framework/hub/Velo.h"

void TestAdScript::CallAd() {
    Velo::Ads()->ShowVideoAd({this, [this](const PlacementReward& reward, bool paid) { SuccessfulAd(reward, paid); }},
                             "testAd");
}

void TestAdScript::SuccessfulAd(const PlacementReward&, bool successful) {
    engine::log::Info(successful ? "Video Success, reward!" : "Video Not Finished, no reward");
}

// Looks again every 2 s until the facade has started, because the subscription goes through its
// ads object.
engine::Routine OfferwallRewardPopup::startOffwewall() {
    while (!Velo::Instance() || !Velo::Initialized()) AWAIT(engine::WaitSeconds(kWaitStepSeconds));
    Velo::Ads()->onOfferwallCreditAvaible.Add(this, [this](int amount) { SetReward(amount); });
}

void OfferwallRewardPopup::OnDisable() {
    if (Velo::Instance() && Velo::Ads()) Velo::Ads()->onOfferwallCreditAvaible.Remove(this);
}

void OfferwallRewardPopup::SetReward(int value) {
    // Zero and negative amounts leave the popup and the last total untouched; a positive one
    // replaces the total and is not added to it.
    if (value <= 0) return;
    if (rewardText) rewardText->SetText(std::to_string(value));
    totalReward = value;
    if (offerwallRewardGO) offerwallRewardGO->SetActive(true);
}

void OfferwallRewardPopup::ShowOfferwall() { Velo::Ads()->ShowOfferwall({}); }
