/*
 * Makes the privacy centre from the template for the current orientation, puts it under
 * `popupParent` and remembers it in `currentPopup`. The new popup gets a reference to this
 * controller, and its buttons come back through it to close the centre or to pass on an opt-out.
 */
#include "framework/privacy/PrivacyCenterController.h"

#include "engine/core/Log.h"
#include "engine/storage/TemplateLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/consent/CCPA.h"
#include "framework/privacy/PrivacyCenterPopup.h"
#include "framework/screen/Orientation.h"

namespace BasicPackage::SplashScreen::Scripts::Runtime {

void PrivacyCenterController::OpenPrivacyCenter() {
    const std::string path = std::string(POPUP_PATH).append(IsLandscape() ? LANDSCAPE_POPUP : PORTRAIT_POPUP);
    const engine::Template* recipe = engine::Templates().Find(path);
    // Returns before the close below, so a missing template leaves an open centre as it is.
    if (!recipe) return engine::log::Error("Popup prefab not found at path: {}", path);

    ClosePrivacyCenter();
    engine::Object& popup = engine::Instantiate(*recipe, popupParent.Get());
    currentPopup = popup;
    if (auto* group = popup.Get<ui::CanvasGroup>()) {
        group->alpha = 1;
        group->interactable = group->blocksRaycasts = true;
    }
    // Comes before the activation, so that the centre knows its controller by the time it is
    // shown.
    if (auto* centre = popup.Get<PrivacyCenterPopup>()) centre->Init(*this);
    popup.SetActive(true);
}

bool PrivacyCenterController::IsLandscape() { return IsLandscapeScreen(); }

void PrivacyCenterController::ClosePrivacyCenter() {
    if (currentPopup) currentPopup->Destroy();
    // Makes a second close harmless, as when the screen is disabled after the centre was closed.
    currentPopup = nullptr;
}

// The meaning is turned round here: the button's false becomes an opt-out of true.
void PrivacyCenterController::OnOptoutButton(bool value) { CCPA::GDPROptOut(!value); }

}  // namespace BasicPackage::SplashScreen::Scripts::Runtime
