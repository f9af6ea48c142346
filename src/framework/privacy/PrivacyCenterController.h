#pragma once

#include "engine/scene/Component.h"

namespace BasicPackage::SplashScreen::Scripts::Runtime {

/// Opens the privacy centre over a settings screen, one at a time. The centre is shown and removed directly, never
/// through the popup stack.
class PrivacyCenterController : public engine::Component {
public:
    static constexpr std::string_view POPUP_PATH = "Popups/";
    static constexpr std::string_view PORTRAIT_POPUP = "PrivacyCenterStandAlonePortrait Variant";
    static constexpr std::string_view LANDSCAPE_POPUP = "PrivacyCenterStandAloneLandscape Variant";

    engine::Ref<engine::Object> popupParent;
    engine::Ref<engine::Object> currentPopup;

    /// Replaces the centre that is open, if any. Logs an error when the screen's template is missing.
    void OpenPrivacyCenter();
    static bool IsLandscape();
    virtual void ClosePrivacyCenter();
    /// False stores the player's EU opt-out.
    virtual void OnOptoutButton(bool value);

private:
    /// The centre goes with the screen that it was opened over.
    void OnDisable() override { ClosePrivacyCenter(); }
};

}  // namespace BasicPackage::SplashScreen::Scripts::Runtime
