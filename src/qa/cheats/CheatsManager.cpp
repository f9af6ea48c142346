/*
 * Counts redeemed codes, opens the snapshot database once the access code is among them, and
 * applies remote cheats. The counts live in the shared `cheats` list, which Init loads from a
 * preference and WriteCounters saves after each new count. RedeemJSONCheats checks a cheat,
 * applies it and then reports its code through Hub() to AddCheatUses, which may open the database.
 * The menu button leads to the cheats popup.
 */
#include "qa/cheats/CheatsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ports/Device.h"
#include "engine/storage/Deployment.h"
#include "engine/storage/Preferences.h"
#include "framework/hub/Velo.h"
#include "framework/popups/ModalPopup.h"
#include "framework/popups/PopupNavigationController.h"
#include "qa/cheats/CheatDefinition.h"
#include "qa/cheats/CsvReader.h"
#include "qa/cheats/QaNotices.h"
#include "qa/cheats/SecretCodes.h"
#include "qa/cheats/VariableStore.h"

namespace VeloFramework::Cheats {
namespace {

using engine::Json;
using engine::Prefs;

constexpr std::string_view kCountersKey = "CEMS", kMenuKey = "QA_MENU";

/// The stored counts; empty, with the damaged text kept aside, when they cannot be read.
CheatsManager::Counters ReadStoredCounters() {
    CheatsManager::Counters counters;
    const std::string text = Prefs().GetString(kCountersKey);
    try {
        const Json stored = Json::Parse(text, kCountersKey);
        for (const auto& [code, count] : stored.Members()) counters.emplace_back(code, count.As<int>());
    } catch (const engine::JsonError& error) {
        engine::log::Error("The counts of redeemed codes are damaged and were set aside: {}", error.what());
        // The next WriteCounters replaces the stored text, so this copy is what preserves it.
        Prefs().SetString("CEMS_damaged", text);
        // Counts read before the bad entry are dropped too, so the result is complete or empty.
        counters.clear();
    }
    return counters;
}

bool Holds(const CheatsManager::Counters& counters, std::string_view code) {
    return std::ranges::any_of(counters, [&](const auto& entry) { return entry.first == code; });
}

/// Every "%%" + digit + "%%" of the text, left to right.
std::vector<std::string> Placeholders(std::string_view text) {
    std::vector<std::string> found;
    // Adding on the left keeps texts under five characters from wrapping the unsigned size round,
    // as size() - 5 would.
    for (size_t i = 0; i + 5 <= text.size(); ++i) {
        const std::string_view candidate = text.substr(i, 5);
        if (candidate.starts_with("%%") && engine::IsDigit(candidate[2]) && candidate.ends_with("%%")) {
            found.emplace_back(candidate);
            // With the loop's own step this skips the whole placeholder, so its closing "%%"
            // cannot open another: "%%1%%2%%" yields "%%1%%" alone.
            i += 4;
        }
    }
    return found;
}

}  // namespace

const std::string& CheatsManager::AccessCode() { return SecretCodes::AccessCode(); }

std::string CheatsManager::Domain() { return engine::Deployment().Address("cheatServer", "/api/v2/cheats"); }

CheatsManager* CheatsManager::Hub() {
    const engine::Ref<Velo> hub = Velo::Instance();
    return hub ? hub->cheatsManager.Get() : nullptr;
}

void CheatsManager::Init() {
    // The preference has to hold this device's own id; one carried over from another device does
    // not show the button.
    if (Prefs().HasKey(kMenuKey) && Prefs().GetString(kMenuKey) == engine::ThisDevice().Info().uniqueId)
        ShowButtonInMenu();
    if (Prefs().HasKey(kCountersKey)) *cheats = ReadStoredCounters();
    // The counts have to be loaded by now: without the access code among them WipeDatabase runs,
    // and that includes counts that were damaged and came back empty.
    if (Holds(cheats, AccessCode()))
        OpenDatabase(*this);
    else
        WipeDatabase();
}

void CheatsManager::ShowButtonInMenu() {
    if (menu || !MenuToShow || !qaButtonTemplate) return;
    menu = engine::Instantiate(qaButtonTemplate, MenuToShow.Get());
    if (auto* button = menu->Children().empty() ? nullptr : menu->Children()[0]->Get<ui::Button>())
        button->onClick.Add(this, [this] { OpenCheatsMenu(); });
}

void CheatsManager::HideButtonMenu() {
    if (menu) menu->Destroy();
    menu = nullptr;
}

void CheatsManager::OpenCheatsMenu() {
    const auto& popUps = Velo::PopUp();
    if (!popUps) return;
    auto* popup = popUps->GetPopup<Velomark::CentrilizedManager::ModalWithClosePopup>("CheatsPopup");
    if (!popup) return;
    popup->SetOnAccept(popUps->PopAction());
    popup->SetonClose(popUps->PopAction());
    popUps->PushNavigationItem(*popup);
}

void CheatsManager::TriggerResultNotification(const std::string& message) {
    if (OnResultNotifyCheatSystem->HasListeners()) OnResultNotifyCheatSystem->Invoke(message);
}

int CheatsManager::GetCheatUses(std::string_view name) {
    for (const auto& [code, count] : *cheats)
        if (code == name) return count;
    return 0;
}

void CheatsManager::AddCheatUses(const std::string& name) {
    auto entry = std::ranges::find_if(*cheats, [&](const auto& counted) { return counted.first == name; });
    if (entry == cheats->end())
        cheats->emplace_back(name, 1);
    else
        ++entry->second;
    // Tested after counting, so that the first use of the access code opens the database at once;
    // one already open is left alone.
    if (Holds(cheats, AccessCode()) && !*SHDB) OpenDatabase(*this);
    WriteCounters();
}

void CheatsManager::WriteCounters() {
    Json counters = Json::Object();
    for (const auto& [code, count] : *cheats) counters.Set(code, count);
    Prefs().SetString(kCountersKey, counters.Dump());
}

// Reads the preference and not `cheats`, so it does not depend on Init having run. SubscribeMe
// stores the 1 that is asked for besides the access code.
bool CheatsManager::CheckSubscribeMe(Counters& stored) {
    stored.clear();
    if (!Prefs().HasKey(kCountersKey)) return false;
    stored = ReadStoredCounters();
    return Holds(stored, AccessCode()) && Prefs().GetInt("dUIToServer") == 1;
}

// The text " 5, gold " gives the fields "5" and "gold" and the clean text "5,gold". Only the first
// row is used.
std::optional<std::vector<std::string>> CheatsManager::CleanParameters(std::string_view parameter,
                                                                       std::string& cleanParameter) {
    cleanParameter.clear();
    if (parameter.empty()) return std::nullopt;
    std::vector<CsvReader::Row> rows = CsvReader::Parse(parameter);
    if (rows.empty()) return std::nullopt;
    std::vector<std::string> fields = std::move(rows.front());
    for (std::string& field : fields) field = std::string(engine::Trim(field));
    cleanParameter = engine::Join(fields, ",");
    return fields;
}

// The text is parsed before anything else, so a malformed cheat throws with nothing applied or
// counted. Variables change before the methods run, and the code is counted last; with an empty
// `cheat` the effects happen uncounted.
void CheatsManager::RedeemJSONCheats(std::string_view JSON, const std::string& cheat) {
    const auto remote = Json::Parse(JSON, "remote cheat").As<CheatDefinition::cheat>();
    engine::log::Info("Success");
    // The raw text is searched, so a placeholder is found wherever it stands. One is enough to
    // stop the whole cheat before any variable changes.
    if (const auto missing = Placeholders(JSON); !missing.empty()) {
        const std::string message = "Missing parameters: " + engine::log::Excerpt(engine::Join(missing, ",")) +
                                    " in the cheat " + SecretCodes::Shown(cheat);
        ShowLongToast(message);
        engine::log::Info(message);
        return;
    }
    VariableStore::ApplyOperations(remote.Variables);
    for (const CheatMethodInvokeInfo& request : remote.Methods) CheatMethodInvoker::Invoke(request);
    if (cheat.empty()) return;
    if (CheatsManager* manager = Hub()) return manager->AddCheatUses(cheat);
    engine::log::Warning("No cheat manager counts the code");
}

void CheatsManager::ApplySnap(const std::string& snap) { VariableStore::RestoreBackup(snap, ReloadScene); }

}  // namespace VeloFramework::Cheats
