/*
 * Redeems a typed code, first at the rewards server and then, if that does not know it, at the
 * cheat server. RedeemCheat splits the text and posts the code; OnRewardsReply either reports a
 * reward or goes on through CallVeloCheat, whose answer OnCheatReply reads. Results travel over
 * the shared events OnSuccessCheat and OnFailCheat, which an instance passes on to its own
 * listeners.
 */
#include "qa/redeem/HttpPasswordRequest.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ports/Device.h"
#include "engine/storage/Deployment.h"
#include "engine/storage/Preferences.h"
#include "framework/web/HttpRequestCore.h"
#include "qa/cheats/CheatDefinition.h"
#include "qa/cheats/CheatsManager.h"

namespace {

using engine::WebReply;
using VeloFramework::Cheats::CheatDefinition;
using VeloFramework::Cheats::CheatsManager;
using VeloFramework::Cheats::ReadReplyObject;
using Velomark::Http::HttpRequestCore;
using Velomark::Http::RewardResponse;

// Tells whether a code character starts at i and how many bytes it takes. The letters ñ and Ñ take
// two bytes in UTF-8, so the caller has to advance by length and not by one. The index must lie
// inside the text.
bool IsCodeCharacter(std::string_view text, size_t i, size_t& length) {
    constexpr std::string_view kLowerTilde = "ñ", kUpperTilde = "Ñ";
    const std::string_view rest = text.substr(i);
    if (rest.starts_with(kLowerTilde) || rest.starts_with(kUpperTilde)) return length = 2, true;
    const char c = text[i];
    length = 1;
    return engine::IsLetter(c) || engine::IsDigit(c) || c == '-' || c == '_' || c == '@';
}

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

/// A connection that brought no answer at all counts as a request that never finished.
bool Arrived(const WebReply& reply) { return reply.IsDone() && reply.result != engine::WebResult::ConnectionError; }

void OnRewardsReply(const WebReply& reply, const std::string& code, const std::string& parameters) {
    if (!Arrived(reply)) return HttpPasswordRequest::OnFailCheat->Invoke(nullptr);
    const std::optional<engine::Json> json = engine::Json::TryParse(reply.body, "rewards reply");
    if (!json) return engine::log::Error("The rewards reply is not JSON: {}", engine::log::Excerpt(reply.body));
    // Valid JSON that is no object, such as a list, is no reward, so the code is tried at the
    // cheat server.
    if (!json->IsObject()) {
        engine::log::Info("Cheats server response invalid " + engine::log::Excerpt(reply.body));
        return HttpPasswordRequest::CallVeloCheat(code, parameters);
    }
    try {
        const RewardResponse response = json->As<RewardResponse>();
        // An object without "bundles" means that the rewards server has nothing for this code,
        // which makes it a candidate for the cheat server.
        if (!json->Has("bundles")) return HttpPasswordRequest::CallVeloCheat(code, parameters);
        engine::log::Info("Success");
        // The response is a local, so the pointer holds only while the handlers run; a listener
        // that needs it later has to copy it.
        HttpPasswordRequest::OnSuccessCheat->Invoke(&response);
    } catch (const engine::JsonError& error) {
        engine::log::Error("{} in the rewards reply: {}", error.what(), engine::log::Excerpt(reply.body));
    }
}

void OnCheatReply(const WebReply& reply, const std::string& cheat) {
    if (!Arrived(reply)) {
        HttpPasswordRequest::OnFailCheat->Invoke(nullptr);
        return engine::log::Info("Error: " + reply.error);
    }
    if (!ReadReplyObject(reply.body, "cheat server reply")) {
        // Separates a text that is no JSON at all from JSON of the wrong shape; the second is
        // reported as a failed cheat.
        if (!engine::Json::TryParse(reply.body))
            return engine::log::Error("The cheat server's reply is not JSON: {}", engine::log::Excerpt(reply.body));
        engine::log::Info("VeloCheats server response invalid " + engine::log::Excerpt(reply.body));
        return HttpPasswordRequest::OnFailCheat->Invoke(nullptr);
    }
    try {
        const auto response = CheatDefinition::CheatResponseParser::ParseData(reply.body);
        // The server can answer properly and still refuse: any value but 1 counts as a failure.
        if (response.success != 1) {
            HttpPasswordRequest::OnFailCheat->Invoke(nullptr);
            return engine::log::Info("Error : " + engine::log::Excerpt(reply.body));
        }
        engine::log::Info("Success");
        // A cheat has no reward response to show, hence the null, which OnSuccess does not pass
        // on. The cheat's own content goes to RedeemJSONCheats.
        HttpPasswordRequest::OnSuccessCheat->Invoke(nullptr);
        CheatsManager::RedeemJSONCheats(response.bundle.json, cheat);
    } catch (const std::exception& error) {
        engine::log::Error("{} in the cheat server's reply: {}", error.what(), engine::log::Excerpt(reply.body));
    }
}

}  // namespace

std::string HttpPasswordRequest::RewardsURL() { return engine::Deployment().Address("rewardsServer", "/api/claimV2/"); }

// Without an input field the text is empty, which makes OnButtonClick do nothing.
std::string HttpPasswordRequest::inputText() const { return _inputField ? _inputField->GetText() : ""; }

void HttpPasswordRequest::inputText(std::string_view text) {
    if (_inputField) _inputField->SetText(text);
}

void HttpPasswordRequest::Created() {
    if (_acceptButton) _acceptButton->onClick.Add(this, [this] { OnButtonClick(); });
    // The events are shared, so an instance hears the outcome of a request whichever instance
    // started it.
    OnSuccessCheat->Add(this, [this](const RewardResponse* reply) { OnSuccess(reply); });
    OnFailCheat->Add(this, [this](const RewardResponse* reply) { OnError(reply); });
}

void HttpPasswordRequest::OnButtonClick() {
    // Checked before OnRequestStart, so that listeners are not told of a start when no request can
    // follow.
    if (!HttpRequestCore::Instance() || inputText().empty()) return;
    OnRequestStart.Invoke();
    RedeemCheat(inputText());
}

// Cuts the text at the first blank after the code: "gold  50 x" gives "gold" and "50 x", as only
// the blanks between the two are dropped. In "gold!50" the code characters end at "!", which is no
// blank, so the whole text is the code and the parameter is empty.
void HttpPasswordRequest::SplitCode(const std::string& text, std::string& code, std::string& parameter) {
    size_t end = 0, length = 0;
    while (end < text.size() && IsCodeCharacter(text, end, length)) end += length;
    size_t start = end;
    while (start < text.size() && IsWhite(text[start])) ++start;
    if (start == end) {  // no blank after the code: it is the whole text
        code = text;
        parameter.clear();
        return;
    }
    code = text.substr(0, end);
    parameter = text.substr(start);
}

void HttpPasswordRequest::RedeemCheat(const std::string& text) {
    std::string code, parameter, cleanParameter;
    SplitCode(text, code, parameter);
    CheatsManager::CleanParameters(parameter, cleanParameter);
    const auto core = HttpRequestCore::Instance();
    if (!core) return;
    // Both servers get the code in lower case, so "GOLD" and "gold" are the same code.
    const std::string lowerCode = engine::ToLower(code);
    const engine::WebFields form{{"uuid", engine::ThisDevice().Info().uniqueId},
                                 {"reward", engine::PercentEncode(lowerCode)}};
    // Code and parameter are captured by value, because the reply comes after this method has
    // returned and may have to pass them on to CallVeloCheat.
    core->HTTPPOST(RewardsURL(), form, {core, [lowerCode, cleanParameter](const WebReply& reply) {
                                            OnRewardsReply(reply, lowerCode, cleanParameter);
                                        }});
}

void HttpPasswordRequest::CallVeloCheat(const std::string& cheat, const std::string& parameters) {
    const auto core = HttpRequestCore::Instance();
    if (!core) return;
    engine::WebFields query;
    // The device's ID goes along only when this preference is set to 1.
    if (engine::Prefs().GetInt("dUIToServer") == 1) query.emplace_back("dui", engine::ThisDevice().Info().uniqueId);
    query.emplace_back("bundleName", engine::Deployment().Get("applicationId"));
    query.emplace_back("version", engine::Deployment().Get("applicationVersion"));
    query.emplace_back("lrc", std::to_string(CheatsManager::GetCheatUses(cheat)));
    // Left out when empty, so a code typed alone sends no "params" field.
    if (!parameters.empty()) query.emplace_back("params", parameters);
    const std::string url =
        CheatsManager::Domain().empty() ? "" : CheatsManager::Domain() + "/game/redeem/" + engine::PercentEncode(cheat);
    core->HTTPGET(url, query, {core, [cheat](const WebReply& reply) { OnCheatReply(reply, cheat); }});
}

void HttpPasswordRequest::OnSuccess(const RewardResponse* reply) {
    if (reply) OnRequestSuccess.Invoke(*reply);
}

// The reply is not used, as the failures reported here carry a null one.
void HttpPasswordRequest::OnError(const RewardResponse* /*reply*/) { OnRequestError.Invoke(); }
