#pragma once

#include "engine/scene/Component.h"
#include "engine/storage/Preferences.h"

/// Click handlers that give or withhold the consent to analytics, in the EU and in California.
class SetPrivacyPreferences : public engine::Component {
public:
    static constexpr const char* kGdprRefusedKey = "GDPR_NonConsent";
    static constexpr const char* kCcpaRefusedKey = "CCPA_NonConsent";

    static void EnableGDPRTracking() { engine::Prefs().SetInt(kGdprRefusedKey, 0); }
    static void DisableGDPRTracking() { engine::Prefs().SetInt(kGdprRefusedKey, 1); }
    static void EnableCCPATracking() { engine::Prefs().SetInt(kCcpaRefusedKey, 0); }
    static void DisableCCPATracking() { engine::Prefs().SetInt(kCcpaRefusedKey, 1); }
};
