#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

/// Shifts a button's icon while the button is held, and can hide another object meanwhile.
class ButtonClickState : public engine::Component, public ui::PressHandler {
public:
    engine::Ref<ui::RectTransform> iconTransform;
    engine::Vec2 pressedPosition, releasedPosition;
    bool toggleState = true;
    engine::Ref<engine::Object> subject;

    void OnPointerDown(const ui::PointerEvent&) override { Show(true); }
    void OnPointerUp(const ui::PointerEvent&) override { Show(false); }

private:
    void Show(bool isPressed) const {
        iconTransform->SetAnchoredPosition(isPressed ? pressedPosition : releasedPosition);
        if (toggleState && subject) subject->SetActive(!isPressed);
    }
};
