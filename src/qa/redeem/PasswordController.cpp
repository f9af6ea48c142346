#include "qa/redeem/PasswordController.h"

#include <algorithm>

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

// The characters of an address, in either case and in ASCII only.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsLetterOrDigit(char c) { return IsLetter(c) || (c >= '0' && c <= '9'); }
bool IsWordCharacter(char c) { return IsLetterOrDigit(c) || c == '_'; }
bool IsAtomCharacter(char c) { return IsLetterOrDigit(c) || engine::Contains("!#$%&'*+/=?^_`{|}~-", {&c, 1}); }

/// One double-quoted string: inside, a double quote, a carriage return or a backslash only after a backslash.
bool IsQuotedString(std::string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
    const std::string_view inside = text.substr(1, text.size() - 2);
    for (size_t i = 0; i < inside.size(); ++i) {
        const char c = inside[i];
        if (c == '\\') {
            if (++i == inside.size() || !engine::Contains("\"\r\\", inside.substr(i, 1))) return false;
        } else if (c == '"' || c == '\r') {
            return false;
        }
    }
    return true;
}

/// A quoted string, or a possibly empty run of atom characters and single dots that neither starts nor ends with
/// a dot.
bool IsLocalPart(std::string_view local) {
    if (IsQuotedString(local)) return true;
    if (local.starts_with('.') || local.ends_with('.') || engine::Contains(local, "..")) return false;
    return std::ranges::all_of(local, [](char c) { return c == '.' || IsAtomCharacter(c); });
}

/// A name of at least two characters that starts and ends with a letter or digit and holds word characters, dots
/// and hyphens; a dot; and a top-level part of letters and dots, at least two long, that starts and ends with a
/// letter.
bool IsDomain(std::string_view domain) {
    const size_t size = domain.size();
    if (size < 5 || !IsLetterOrDigit(domain.front()) || !IsLetter(domain.back())) return false;
    if (!std::ranges::all_of(domain, [](char c) { return IsWordCharacter(c) || c == '.' || c == '-'; })) return false;
    // The top-level part lies within the longest tail of letters and dots; any dot in it that has a letter or digit
    // before it and a letter after it may end the name.
    size_t tail = size;
    while (tail > 0 && (IsLetter(domain[tail - 1]) || domain[tail - 1] == '.')) --tail;
    for (size_t dot = std::max<size_t>(tail, 1) - 1; dot + 2 < size; ++dot)
        if (dot >= 2 && domain[dot] == '.' && IsLetterOrDigit(domain[dot - 1]) && IsLetter(domain[dot + 1]))
            return true;
    return false;
}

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
    // Each entry is followed by a comma and may hold commas of its own, so an entry begins at the start or after a
    // comma: "cat" is not found inside "bobcat,", while "gold 1,2" is found in "gold 1,2,".
    const std::string stored = "," + engine::Prefs().GetString(kCodesUsedKey);
    return engine::Contains(stored, "," + std::string(text) + ",");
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
    // One pass over the text, so that an address of any length is answered: a backtracking pattern would go as deep
    // as the address is long. No character of the domain can be an at sign, so the last one ends the local part.
    const size_t at = email.rfind('@');
    return at != std::string_view::npos && IsLocalPart(email.substr(0, at)) && IsDomain(email.substr(at + 1));
}
