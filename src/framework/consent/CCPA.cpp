/*
 * Keeps the age and two opt-outs in the preferences and answers questions from them. The opt-out
 * setters also pass the result on to the engine's analytics switches. No copy is held here, so
 * each answer reflects what is stored at that moment.
 */
#include "framework/consent/CCPA.h"

#include "engine/ports/EngineAnalytics.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "framework/consent/AgeEntry.h"

using engine::Prefs;

namespace {

constexpr const char* kGdprOutKey = "GDPROut";
constexpr const char* kCcpaOutKey = "CCPAOut";

}  // namespace

// True means that the player has opted out.
bool CCPA::isCCPA() { return Prefs().GetInt(kCcpaOutKey) != 0; }
bool CCPA::isGDPR() { return Prefs().GetInt(kGdprOutKey) != 0; }
// An age of 15 passes the first test and 16 does not; nor does the default of 999.
bool CCPA::isMinor() { return Prefs().GetInt(kAgeKey, kAgeNeverAsked) < kAgeOfConsent || isGDPRorCCPAOut(); }
bool CCPA::HasAge() { return Prefs().GetInt(kAgeKey, kAgeNeverAsked) != kAgeNeverAsked; }

void CCPA::StoreClampedAge(int age) { Prefs().SetInt(kAgeKey, std::clamp(age, 1, kOldestAge)); }

void CCPA::GDPROptOut(bool value) {
    Prefs().SetInt(kGdprOutKey, value);
    // Must follow the write, as it reads both opt-outs again.
    SetEngineAnalytics();
}

void CCPA::CCPAOptOut(bool value) {
    Prefs().SetInt(kCcpaOutKey, value);
    SetEngineAnalytics();
}

void CCPA::SetEngineAnalytics() {
    // One opt-out turns all three switches off, so withdrawing the other leaves them off.
    const bool isOn = !isGDPRorCCPAOut();
    auto& switches = engine::App().Port<engine::EngineAnalytics>();
    switches.SetCollection(isOn);
    switches.SetDeviceStatistics(isOn);
    switches.SetPerformanceReporting(isOn);
}
