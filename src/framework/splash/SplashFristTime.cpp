/*
 * Walks through the first-run panels with the counter `step`: each `ShowNext` acts on the current
 * step and then moves the counter on. `Awake` picks the starting step and shows its panel, and the
 * panels' buttons drive the rest. The step after the age gate ends the sequence through
 * `ConsentPopUp`.
 */
#include "framework/splash/SplashFristTime.h"

#include "engine/core/Log.h"
#include "engine/ports/Clock.h"
#include "framework/consent/CCPA.h"
#include "framework/splash/SplashRules.h"

namespace Velomark::VeloFramework {

void SplashFristTime::Awake() {
    // Replaces the field's initial value: an offset of +1 hour starts at the notice, and +9 at the
    // age gate.
    step = IsInEurope(engine::DeviceClock().UtcOffset()) ? 0 : 1;
    ShowNext();
}

void SplashFristTime::ShowNext() {
    engine::log::Info("Step:{}", step);
    switch (step) {
        case 0:
        case 1:
            gdpr->SetActive(step == 0);
            ageGate->SetActive(step == 1);
            preATTPrompt->SetActive(false);
            break;
        case 2: StartRoutine(ConsentPopUp()); break;
        default:
            for (const auto& panel : {gdpr, ageGate, preATTPrompt}) panel->SetActive(false);
            EndFirstTimeSplash();
    }
    // Moves on after the panel is shown, so `step` names the next panel between calls. Beyond 2, a
    // further call just ends the sequence again.
    ++step;
}

engine::Routine SplashFristTime::ConsentPopUp() {
    engine::log::Info("ConsentPopUp, CCPA.isMinor: {}", CCPA::isMinor() ? "True" : "False");
    EndFirstTimeSplash();
    AWAIT(engine::NextFrame());
}

void SplashFristTime::EndFirstTimeSplash() {
    GetObject().SetActive(false);
    tapToContinue->SetActive(true);
}

}  // namespace Velomark::VeloFramework
