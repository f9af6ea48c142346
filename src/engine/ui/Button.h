#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace ui {

/// A control that reports taps.
class Button : public Selectable, public ClickHandler {
public:
    engine::Event<> onClick;

    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) onClick.Invoke();
    }
};

}  // namespace ui
