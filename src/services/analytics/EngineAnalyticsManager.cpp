/*
 * Decides whether engine analytics counts as enabled, where one stored refusal of either consent
 * is enough to say no before setup.
 */
#include "services/analytics/EngineAnalyticsManager.h"

#include "engine/storage/Preferences.h"
#include "framework/consent/CCPA.h"

bool EngineAnalyticsManager::IsEnabled() {
    const int refusals = engine::Prefs().GetInt("GDPR_NonConsent") + engine::Prefs().GetInt("CCPA_NonConsent");
    return (refusals <= 0 && !CCPA::isMinor()) || initialized;
}
