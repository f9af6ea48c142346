/*
 * Picks the one privacy button that a settings screen shows, and runs the opt-out dialogs. The
 * choice is made once, as the component wakes, from the minor check, the consent status and the
 * stored currency. An opt-out goes from a question, through a callback that receives the answer,
 * to the stored choice and a second dialog whose button quits the game.
 */
#include "framework/consent/ShowCCPAOrUMP.h"

#include "engine/ports/Consent.h"
#include "engine/ports/NativeUi.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "framework/consent/CCPA.h"
#include "framework/consent/LegalPages.h"

using engine::App;

namespace {

enum class Offer { None, PrivacyOptions, DoNotSell };

/// The store's currency is all that the game knows of where its player lives.
bool MayLiveInCalifornia() {
    const std::string currency = engine::Prefs().GetString("CountryCurrencyCode", "nan");
    // A currency that is not stored yet reads as "nan" and counts as a possible Californian.
    return engine::Prefs().GetInt("IsQAPlaying") == 1 || currency == "USD" || currency == "nan";
}

// The order matters: a minor gets neither button, even with consent obtained, and obtained consent
// rules out the opt-out even when the currency is USD. An adult with EUR and no obtained consent
// gets None, unless the QA flag is 1.
Offer ChooseOffer() {
    if (CCPA::isMinor()) return Offer::None;
    if (App().Port<engine::Consent>().Status() == engine::ConsentStatus::Obtained) return Offer::PrivacyOptions;
    return MayLiveInCalifornia() ? Offer::DoNotSell : Offer::None;
}

}  // namespace

void ShowCCPAOrUMP::Awake() {
    const Offer offer = ChooseOffer();
    _privacyOptionsButton->SetActive(offer == Offer::PrivacyOptions);
    _doNotSellMyDataButton->SetActive(offer == Offer::DoNotSell);
}

void ShowCCPAOrUMP::AskCalifornian(void (*setTracking)(bool)) {
    const std::string message =
        "The CCPA provides that California residents may opt out of the sale of their personal information by tapping "
        "the “Opt Out” button below. Opting out will deactivate in-game advertisements. Please review our Privacy "
        "Policy " +
        PrivacyPolicyUrl() + " for more information.";
    engine::Native().ShowDialog("Are you a resident of California?", message,
                                {{"Opt Out", {App(), [setTracking] { setTracking(false); }}},
                                 {"Return to Settings", {App(), [setTracking] { setTracking(true); }}}});
}

void ShowCCPAOrUMP::SetCCPATracking(bool value) {
    // The meaning turns round here: tracking false is opting out true.
    CCPA::CCPAOptOut(!value);
    if (value) return;
    engine::Native().ShowDialog("", "In order to apply your privacy choices, the game will now reset.",
                                {{"Ok", {App(), QuitApp}}});
}

void ShowCCPAOrUMP::QuitApp() { App().Quit(); }
