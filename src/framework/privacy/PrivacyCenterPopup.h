#pragma once

#include "engine/ui/Image.h"
#include "framework/popups/AlertPopup.h"
#include "framework/privacy/PrivacyCenterController.h"

namespace BasicPackage::SplashScreen::Scripts::Runtime {

/// The panel inside the centre that offers the EU opt-out, and then says that the game will start again.
class OptOutPopup : public engine::Component {
public:
    engine::Ref<ui::Button> optOutBtn, closeBtn, optoutResetBtn;
    engine::Ref<engine::Object> resetAppMessage;

    void SetPrivacyCenterController(PrivacyCenterController& controller) { privacyCenterController = controller; }

    void OnOptOutClicked();
    /// Closes the centre and quits, so that the next start obeys the choice.
    void OnOptOutSuccess();
    void OnCloseClicked() { GetObject().SetActive(false); }

private:
    void Awake() override;

    engine::Ref<PrivacyCenterController> privacyCenterController;
};

/// The privacy centre: the policy, the terms, the rating icons and the way to the opt-out.
class PrivacyCenterPopup : public Velomark::CentrilizedManager::AlertPopup {
public:
    engine::Ref<ui::Image> esrbIconGlobal, esrbIconKids;
    engine::Ref<ui::Button> doNotSellBtn, privacyPolicyBtn, termsOfServiceBtn, closeBtn;
    std::string privacyUrl, termsUrl;
    engine::Ref<OptOutPopup> optOutPopup;

    void Init(PrivacyCenterController& controller);
    /// Only while the consent form neither has an answer nor needs one.
    void OpenPrivacyOptions();
    void OpenCcpaPopup() { optOutPopup->GetObject().SetActive(true); }
    void OpenGDPRPopup() {}
    void OpenPrivacyPolicy() const { OpenURL(privacyUrl); }
    void OpenTermsOfService() const { OpenURL(termsUrl); }
    static void OpenURL(const std::string& url);
    void DoClosePopup();

private:
    void Awake() override;
    void OnEnable() override;

    engine::Ref<PrivacyCenterController> privacyCenterController;
};

}  // namespace BasicPackage::SplashScreen::Scripts::Runtime
