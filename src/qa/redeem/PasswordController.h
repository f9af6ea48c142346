#pragma once

#include <string>
#include <vector>

#include "qa/redeem/HttpPasswordRequest.h"

/// The local QA codes that a field handles on the device itself.
class PasswordsControllerBase : public HttpPasswordRequest {
public:
    std::vector<std::string> cheats;

    virtual void OnRewardSuccess(const Velomark::Http::RewardResponse* reward) = 0;
    virtual void OnRewardFail(const Velomark::Http::RewardResponse* reward) = 0;
    /// Exactly one of `cheats`.
    virtual bool IsCheat(const std::string& code) const;
    virtual void OnRewardFailed(const std::string& data) = 0;
};

/// The game's redeem field: a press is debounced, a local code acts at once, any other goes to the services, and the
/// field shows the outcome. A claimed code is remembered in "CodesUsed" and refused the next time.
class PasswordController : public PasswordsControllerBase {
public:
    static constexpr float kDebounceSeconds = 0.5f, kProcessingSeconds = 2;
    /// Game time of the last press that passed the debounce; game time never restarts within the process.
    static inline engine::Resettable<double> waitToClick{-1};
    bool isCheatBeingProcessed = false;

    void SendReward();
    static bool IsValidEmail(std::string_view email);
    /// "CodesUsed" holds the text, as one whole entry, commas and all.
    static bool WasClaimed(std::string_view text);

    void OnRewardSuccess(const Velomark::Http::RewardResponse* reward) override;
    void OnRewardFail(const Velomark::Http::RewardResponse* reward) override;
    void OnRewardFailed(const std::string& data) override;

protected:
    void Created() override;
    virtual void CheckExistingRewardBundlesAndDo(const Velomark::Http::RewardResponse& reward);
    virtual void CheckLocalCheats(const std::string& code, const std::string& parameter);
    virtual void GimmeAllCheat() {}
    virtual void GiveGems(const Velomark::Http::RewardResponseData& /*bundle*/) {}
    virtual void GiveCoins(const Velomark::Http::RewardResponseData& /*bundle*/) {}
    virtual void DoSpecialReward(int /*quantity*/) {}

private:
    void TimeoutCheat() { isCheatBeingProcessed = false; }

    /// What the last accepted press sent, lower-cased.
    std::string sentText_;
    int pressCount_ = 0;
};
