/*
 * Shows the consent notice in the layout for the current orientation and remembers its acceptance
 * in the preferences.
 */
#include "framework/consent/GDPRPopUp.h"

#include "engine/storage/Preferences.h"
#include "framework/screen/Orientation.h"

namespace {

constexpr const char* kAcceptedKey = "HasShownGDPR";

}  // namespace

bool GDPRPopUp::WasAccepted() { return engine::Prefs().GetInt(kAcceptedKey) != 0; }

void GDPRPopUp::SetGDPRStatus(bool value) { ByOrientation(GDPRChildLandscape, GDPRChildPortrait)->SetActive(value); }

void GDPRPopUp::AcceptAndKill() {
    engine::Prefs().SetInt(kAcceptedKey, 1);
    // Both are hidden, since the device may have been turned after the notice appeared.
    GDPRChildPortrait->SetActive(false);
    GDPRChildLandscape->SetActive(false);
}
