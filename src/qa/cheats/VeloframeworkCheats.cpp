/*
 * Publishes the framework's cheats and checks their input before passing it on. `Registration`
 * ties each GUID to a static method; those methods hand valid requests to the cheats manager, the
 * redeem code or the touch overlay, and report bad keys and addresses by toast and log. The two
 * privacy dialogs share one path: a button sets the opt-out, and opting out leads to a dialog that
 * closes the app.
 */
#include "qa/cheats/VeloframeworkCheats.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "engine/scene/Application.h"
#include "engine/storage/Deployment.h"
#include "framework/consent/CCPA.h"
#include "framework/consent/LegalPages.h"
#include "framework/hub/Velo.h"
#include "framework/popups/PopupNavigationController.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/PointerInput.h"
#include "qa/cheats/QaNotices.h"
#include "qa/redeem/HttpPasswordRequest.h"
#include "qa/redeem/PasswordController.h"

namespace VeloFramework::Cheats {
namespace {

std::string PrivacyPolicy() { return PrivacyPolicyUrl(); }

}  // namespace

// Each parameter list must match its method's C++ signature in number and order, as `RunCheat`
// does with "cheat" and "parameter".
CheatClass VeloframeworkCheats::Registration() {
    return {
        {"9D99A232-12D2-4E5C-B411-698E98A24CE7", "Contains the cheats for any Veloframework based game"},
        "VeloframeworkCheats",
        {Method({"C6189084-7BD0-4E3C-9FCC-7B7E8B67E6C4",
                 "Opens the QA popup: snapshots, god mode and the other testers' tools", true},
                "OpenCheatsPopup", &OpenCheatsPopup),
         Method({"6C9C9D04-B4DB-47E5-8701-D0FB6A007882", "Run a cheat", true}, "RunCheat", &RunCheat,
                {"cheat", "parameter"}),
         Method({"BBA2DE0D-49D3-41B4-8624-6407988B71D5", "Subscribe a user to cheats system", true}, "SubscribeUser",
                &SubscribeUser, {"email"}),
         Method({"FAAC838E-BC28-468F-9750-78F4275EDF6B", "Validate device to use cheats system", true}, "VerifyUser",
                &VerifyUser, {"key"}),
         Method({"E0CDC787-6BB0-4C13-9543-D3C2858D0830", "Download Snapshot", true}, "DownloadSnapshot",
                &DownloadSnapshot, {"key"}),
         Method({"4EC3BB66-D2A3-46C4-B4E5-90176608AC5F", "Show touch points in screen. Param: With cross = true", true},
                "ShowPointers", &ShowPointers, {"withCross"}),
         Method({"4ED13DC3-8578-436B-B207-66BEDFF9606B", "Open CCPA Popup", true}, "OpenCCPAPopup", &OpenCCPAPopup),
         Method({"F306C6F4-969E-459F-86F0-293556639FA0", "Open GDPR Popup", true}, "OpenGDPRPopup", &OpenGDPRPopup)}};
}

void VeloframeworkCheats::OpenCheatsPopup() {
    const engine::Ref<Velo> hub = Velo::Instance();
    // Without the hub or its popup manager nothing changes, and the popups already open stay open.
    if (!hub || !hub->popUpManager) return;
    // The other popups are closed first, so the cheats menu does not open among them. This happens
    // even when there is no cheats manager to open it.
    hub->popUpManager->CloseAll();
    if (CheatsManager* manager = CheatsManager::Hub()) manager->OpenCheatsMenu();
}

void VeloframeworkCheats::RunCheat(std::string cheat, std::string parameter) {
    HttpPasswordRequest::CallVeloCheat(cheat, parameter);
}

void VeloframeworkCheats::SubscribeUser(std::string email) {
    std::string address = engine::ToLower(email);
    // The domain is added before the address is checked, so a bare name can pass: "Ana" becomes
    // "ana@" followed by the configured domain.
    if (!engine::Contains(address, "@")) address += "@" + engine::Deployment().Get("cheatMailDomain");
    if (PasswordController::IsValidEmail(address)) return CheatsManager::SubscribeMe(address, false);
    // The toast and the log share this excerpt, so neither gets the raw input.
    const std::string shown = engine::log::Excerpt(address);
    ShowToast("SubscribeMe: Not subscribed (Invalid email address: " + shown + ")");
    engine::log::Error("SubscribeUser - Invalid email address: " + shown);
}

// The length is taken from the text, so leading zeros count: "001234" has six characters, while
// "1234" is refused before any parsing.
bool VeloframeworkCheats::IsSixDigitKey(const std::string& key) {
    return key.size() == 6 && engine::ParseInt(key).has_value();
}

void VeloframeworkCheats::VerifyUser(std::string key) {
    if (IsSixDigitKey(key)) return CheatsManager::VerifyMe(key, {}, {});
    const std::string shown = engine::log::Excerpt(key);
    ShowToast("VerifyUser - Invalid key: " + shown);
    engine::log::Error("VerifyUser - Invalid key: " + shown);
}

void VeloframeworkCheats::DownloadSnapshot(std::string key) {
    if (IsSixDigitKey(key)) return CheatsManager::DownloadSnapshot(key);
    const std::string shown = engine::log::Excerpt(key);
    ShowToast("DownloadSnapshot - Invalid key: " + shown);
    engine::log::Error("DownloadSnapshot - Invalid key: " + shown);
}

// Each call flips the state that `IsShown` reports. With no overlay in the scene that state is
// false, so the call asks to show it and ends in the warning of `PointerInput::SetActive`.
void VeloframeworkCheats::ShowPointers(bool withCross) { PointerInput::SetActive(!PointerInput::IsShown(), withCross); }

void VeloframeworkCheats::OpenCCPAPopup() {
    // The owner is passed along with each button's action, which ties the callbacks to the cheats
    // manager and not to this static class.
    const engine::Ref<CheatsManager> owner = CheatsManager::Hub();
    ShowDialog("Are you a resident of California?",
               "The CCPA provides that California residents may opt out of the sale of their personal information "
               "by tapping the “Opt Out” button below. Opting out will deactivate in-game advertisements. Please "
               "review our Privacy Policy " +
                   PrivacyPolicy() + " for more information.",
               {{"Opt Out", {owner, [] { SetCCPATracking(false); }}},
                {"Return to Settings", {owner, [] { SetCCPATracking(true); }}}});
}

void VeloframeworkCheats::OpenGDPRPopup() {
    const engine::Ref<CheatsManager> owner = CheatsManager::Hub();
    ShowDialog("Are you a resident of the EU/UK?",
               "Residents of the EU/UK may opt out of in-game advertisements by tapping the Opt Out button below. "
               "Please review our Privacy Policy " +
                   PrivacyPolicy() + " for more information.",
               {{"Opt Out", {owner, [] { SetGDPRTracking(false); }}},
                {"Return to Settings", {owner, [] { SetGDPRTracking(true); }}}});
}

// `value` says whether tracking is allowed, the opposite of the opt-out flag. "Opt Out" passes
// false, which sets the opt-out to true and asks to close; "Return to Settings" passes true, which
// sets it to false and lets the game go on.
void VeloframeworkCheats::SetCCPATracking(bool value) {
    CCPA::CCPAOptOut(!value);
    if (!value) ConfirmClosing();
}

void VeloframeworkCheats::SetGDPRTracking(bool value) {
    // Same inversion as in `SetCCPATracking`, applied to the GDPR flag.
    CCPA::GDPROptOut(!value);
    if (!value) ConfirmClosing();
}

// The app quits only from the "Ok" action. The opt-out has been set by then, since both callers do
// that first.
void VeloframeworkCheats::ConfirmClosing() {
    ShowDialog("", "Closing App", {{"Ok", {CheatsManager::Hub(), [] { engine::App().Quit(); }}}});
}

}  // namespace VeloFramework::Cheats
