#pragma once

#include "engine/scene/Component.h"

namespace Velomark::VeloFramework {

/// A first-run sequence of panels, one after the other: the consent notice (in Europe only), the age gate, and then
/// the prompt to tap on. `ShowNext` is also the handler of each panel's button.
class SplashFristTime : public engine::Component {
public:
    engine::Ref<engine::Object> gdpr, ageGate, preATTPrompt, tapToContinue;
    int step = 10;
    bool firstTime = false;

    void ShowNext();
    engine::Routine ConsentPopUp();
    /// Hides the sequence, and shows the prompt to tap on.
    void EndFirstTimeSplash();

private:
    void Awake() override;
};

}  // namespace Velomark::VeloFramework
