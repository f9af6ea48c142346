/*
 * Connects the buttons of the privacy centre, and of the opt-out panel inside it, to their
 * handlers. `Init` gives both of them the same controller, which stores the opt-out and removes
 * the centre. An opt-out goes from the panel to that controller, then to a message whose button
 * closes the centre and quits the game. Until `Init` has run, a click can neither store a choice
 * nor close the centre.
 */
#include "framework/privacy/PrivacyCenterPopup.h"

#include "engine/ports/Consent.h"
#include "engine/ports/Device.h"
#include "engine/scene/Application.h"
#include "framework/splash/BasicSetupData.h"

namespace BasicPackage::SplashScreen::Scripts::Runtime {
namespace {

/// Whether the studio's set-up data says that the game's age rating has been confirmed.
bool IsRatingVerified() {
    // Starts as false, so that missing set-up data counts as an unconfirmed rating and hides the
    // icons.
    bool isVerified = false;
    engine::Guard([&] {
        const auto data = Velomark::VeloFramework::BasicSetupData::Load();
        isVerified = data && data->ESRBVerified;
    });
    return isVerified;
}

}  // namespace

void OptOutPopup::Awake() {
    // Each button of this panel may be left unset, unlike those of `PrivacyCenterPopup`, which are
    // used without a test.
    if (optOutBtn) optOutBtn->onClick.Add(this, [this] { OnOptOutClicked(); });
    if (closeBtn) closeBtn->onClick.Add(this, [this] { OnCloseClicked(); });
    if (optoutResetBtn) optoutResetBtn->onClick.Add(this, [this] { OnOptOutSuccess(); });
}

void OptOutPopup::OnOptOutClicked() {
    if (privacyCenterController) privacyCenterController->OnOptoutButton(false);
    GetObject().SetActive(false);
    // The panel has just been hidden, so the message must not be its child, or it would stay out
    // of sight.
    resetAppMessage->SetActive(true);
}

void OptOutPopup::OnOptOutSuccess() {
    resetAppMessage->SetActive(false);
    if (privacyCenterController) privacyCenterController->ClosePrivacyCenter();
    engine::App().Quit();
}

void PrivacyCenterPopup::Awake() {
    AlertPopup::Awake();
    doNotSellBtn->onClick.Add(this, [this] { OpenPrivacyOptions(); });
    privacyPolicyBtn->onClick.Add(this, [this] { OpenPrivacyPolicy(); });
    termsOfServiceBtn->onClick.Add(this, [this] { OpenTermsOfService(); });
    closeBtn->onClick.Add(this, [this] { DoClosePopup(); });
}

void PrivacyCenterPopup::OnEnable() {
    AlertPopup::OnEnable();
    // Read again each time the centre is enabled; one flag decides for both icons.
    const bool showsRatings = IsRatingVerified();
    for (const auto& icon : {esrbIconGlobal, esrbIconKids})
        if (icon) icon->GetObject().SetActive(showsRatings);
}

void PrivacyCenterPopup::Init(PrivacyCenterController& controller) {
    privacyCenterController = controller;
    // The nested panel has no other source for its controller here; a centre without the panel is
    // allowed.
    if (optOutPopup) optOutPopup->SetPrivacyCenterController(controller);
}

void PrivacyCenterPopup::OpenPrivacyOptions() {
    const engine::ConsentStatus status = engine::App().Port<engine::Consent>().Status();
    if (status == engine::ConsentStatus::Obtained || status == engine::ConsentStatus::Required) return;
    OpenCcpaPopup();
}

void PrivacyCenterPopup::OpenURL(const std::string& url) { engine::ThisDevice().OpenUrl(url); }

void PrivacyCenterPopup::DoClosePopup() {
    // Leaves the removal to the controller, so that its `currentPopup` is cleared together with
    // the object.
    if (privacyCenterController) privacyCenterController->ClosePrivacyCenter();
}

}  // namespace BasicPackage::SplashScreen::Scripts::Runtime
