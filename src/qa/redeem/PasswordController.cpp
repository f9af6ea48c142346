#include "qa/redeem/PasswordController.h"

#include <regex>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Time.h"
#include "engine/storage/Deployment.h"
#include "engine/storage/Preferences.h"
#include "framework/consent/CCPA.h"
#include "qa/cheats/PointerInput.h"
#include "qa/cheats/SecretCodes.h"

namespace {

using VeloFramework::Cheats::PointerInput;
using VeloFramework::Cheats::SecretCodes;
using Velomark::Http::RewardResponse;

constexpr std::string_view kCodesUsedKey = "CodesUsed";

}  // namespace

bool PasswordsControllerBase::IsCheat(const std::string& code) const {
    return std::ranges::find(cheats, code) != cheats.end();
}

void PasswordController::Created() {
    OnSuccessCheat->Add(this, [this](const RewardResponse* reward) { OnRewardSuccess(reward); });
    OnFailCheat->Add(this, [this](const RewardResponse* reward) { OnRewardFail(reward); });
    if (_acceptButton) _acceptButton->onClick.Add(this, [this] { SendReward(); });
}

void PasswordController::SendReward() {
    const double now = engine::Time().time;
    if (now - waitToClick < kDebounceSeconds) return;
    waitToClick = now;
    if (isCheatBeingProcessed) return;
    isCheatBeingProcessed = true;
    const int press = ++pressCount_;
    After(kProcessingSeconds, [this, press] {
        if (press == pressCount_) TimeoutCheat();
    });

    const std::string text = inputText();
    if (text.empty()) return;
    std::string code, parameter;
    SplitCode(text, code, parameter);
    if (IsCheat(code)) return CheckLocalCheats(code, parameter);
    sentText_ = engine::ToLower(text);
    OnButtonClick();
}

void PasswordController::CheckLocalCheats(const std::string& code, const std::string& /*parameter*/) {
    engine::log::Info("CheckLocalCheats");
    if (code == SecretCodes::GimmeAll())
        GimmeAllCheat();
    else if (code == SecretCodes::ViewMarkings())
        PointerInput::SetActive(!PointerInput::IsShown(), false);
    else if (code == SecretCodes::ViewDoubleMarkers())
        PointerInput::SetActive(!PointerInput::IsShown(), true);
}

bool PasswordController::WasClaimed(std::string_view text) {
    const std::vector<std::string> entries = engine::Split(engine::Prefs().GetString(kCodesUsedKey), ',');
    return std::ranges::find(entries, text) != entries.end();
}

void PasswordController::OnRewardSuccess(const RewardResponse* reward) {
    if (!reward) return;
    const std::string claimed = sentText_.empty() ? engine::ToLower(inputText()) : sentText_;
    if (reward->game != engine::Deployment().Get("gameTitle") || claimed.empty() || WasClaimed(claimed)) {
        inputText("u.u");
        return;
    }
    engine::Prefs().SetString(kCodesUsedKey, engine::Prefs().GetString(kCodesUsedKey) + claimed + ",");
    inputText(reward->reply);
    CheckExistingRewardBundlesAndDo(*reward);
    isCheatBeingProcessed = false;
}

void PasswordController::OnRewardFail(const RewardResponse* /*reward*/) {
    inputText("WRONG CODE!");
    isCheatBeingProcessed = false;
}

void PasswordController::OnRewardFailed(const std::string& /*data*/) {
    inputText("WRONG CODE!");
    isCheatBeingProcessed = false;
}

void PasswordController::CheckExistingRewardBundlesAndDo(const RewardResponse& reward) {
    for (const Velomark::Http::RewardResponseData& bundle : reward.bundles) {
        const std::string type = engine::ToUpper(bundle.reward_type);
        if (type == "GEMS")
            GiveGems(bundle);
        else if (type == "COINS")
            GiveCoins(bundle);
        else if (type == "AGEGATE")
            engine::Prefs().SetInt(CCPA::kAgeKey, std::clamp(bundle.quantity, 1, 65));
    }
}

bool PasswordController::IsValidEmail(std::string_view email) {
    // The pattern cannot look behind, so the dot before the at sign is tested on its own.
    static const std::regex pattern(
        R"(^(?!\.)("([^"\r\\]|\\["\r\\])*"|([-a-z0-9!#$%&'*+/=?^_`{|}~]|(?!\.\.)\.)*)@[a-z0-9][\w\.-]*[a-z0-9]\.[a-z][a-z\.]*[a-z]$)",
        std::regex::icase);
    const size_t at = email.rfind('@');
    if (at == std::string_view::npos || (at > 0 && email[at - 1] == '.')) return false;
    return std::regex_match(email.begin(), email.end(), pattern);
}
