#pragma once

#include "engine/ui/Text.h"
#include "services/ads/ToolAdsManager.h"

/// For testers: plays one rewarded test video and logs whether it paid.
class TestAdScript : public engine::Component {
public:
    void CallAd();
    void SuccessfulAd(const PlacementReward& Placement, bool successful);
};

/// Shows the offerwall credit that the facade passes on; claiming it grants nothing.
class OfferwallRewardPopup : public engine::Component {
public:
    static constexpr float kWaitStepSeconds = 2;

    engine::Ref<ui::Text> rewardText;
    engine::Ref<engine::Object> offerwallRewardGO;
    int totalReward = 0;

    void SetReward(int value);
    void ShowOfferwall();
    void ClaimReward() {}

private:
    void OnEnable() override { StartRoutine(startOffwewall()); }
    void OnDisable() override;
    engine::Routine startOffwewall();
};
