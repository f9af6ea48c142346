#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

/// The age gate with a keypad. It has been answered once its object is no longer active.
class AgeGateNumpad : public engine::Component {
public:
    engine::Ref<ui::Text> ageText;
    /// Each shows its digit in a label below it.
    std::vector<engine::Ref<ui::Button>> numPadButtons;
    engine::Ref<ui::Button> backButton, okButton;
    /// Optional: hidden on acceptance in place of this object.
    engine::Ref<engine::Object> agegateUI;
    int ageInt = 0;

    void SetAgeButton(int value);
    void OnNumberTap(const ui::Button& btn);
    void OnBackTap() { SetAgeButton(-1); }
    void OnAcceptTap();

private:
    void Awake() override;
};
