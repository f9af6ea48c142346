/*
 * Takes an age from a slider or from keys, shows it, and on acceptance stores it through CCPA.
 */
#include "framework/consent/AgeGate.h"

#include "engine/ports/EngineAnalytics.h"
#include "engine/scene/Application.h"
#include "framework/consent/AgeEntry.h"
#include "framework/consent/CCPA.h"

void AgeGate::SetAgeText() {
    ageInt = int(ageSlider->Value());
    ageTxt->SetText(AgeLabel(ageInt) + (ageInt == kOldestAge ? "+" : ""));
    okButton->SetActive(ageInt != 0);
}

void AgeGate::SetAgeButton(int value) {
    // From 34, key 5 gives 45 and a negative key gives 3.
    ageInt = AgeAfterKey(ageInt, value);
    ageTxt->SetText(AgeLabel(ageInt));
    okButton->SetActive(ageInt > 0);
}

void AgeGate::SetAge() {
    if (ageInt < CCPA::kAgeOfConsent) engine::App().Port<engine::EngineAnalytics>().SetLimitUserTracking(true);
    // A typed 99 is stored as 65.
    CCPA::StoreClampedAge(ageInt);
}
