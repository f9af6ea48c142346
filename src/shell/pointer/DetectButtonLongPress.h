#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

/// Repeats an event for as long as a control is held, also when the finger slides off it.
class DetectButtonLongPress : public engine::Component, public ui::PressHandler {
public:
    float holdTime = 1;
    engine::Event<> onLongPressDo;
    /// Shortly after any release, that of a short press too.
    engine::Event<> afterLongPressDo;

    void OnPointerDown(const ui::PointerEvent& event) override;
    void OnPointerUp(const ui::PointerEvent& event) override;

    void OnLongPress() const { onLongPressDo.Invoke(); }
    void AfterLongPress() const { afterLongPressDo.Invoke(); }
    static void TestFunc();

private:
    engine::Routine Repeat();

    engine::RoutineHandle repetition_;
};
