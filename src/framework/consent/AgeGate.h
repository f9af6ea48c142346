#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

/// The age gate with a slider. Its template binds the controls to these handlers.
class AgeGate : public engine::Component {
public:
    engine::Ref<ui::Text> ageTxt;
    engine::Ref<ui::Slider> ageSlider;
    /// Shown only while an age is chosen.
    engine::Ref<engine::Object> okButton;
    int ageInt = 0;

    /// The slider has moved.
    void SetAgeText();
    /// A digit, or a negative value to erase one.
    void SetAgeButton(int value);
    /// Accepts the age.
    void SetAge();
};
