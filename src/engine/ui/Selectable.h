#pragma once

#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"

namespace ui {

/// The base of the controls. It is touched through any graphic on its object or below, sinks under the finger
/// and is dimmed while locked. Both are only drawn: the object's own scale and colours are left to the game.
class Selectable : public Element, public PressHandler, public SelectHandler {
public:
    bool interactable = true;
    /// The control's face, for code that recolours it; optional.
    engine::Ref<Graphic> targetGraphic;
    /// 1 for a control that should not sink.
    float pressedScale = 0.95f;
    /// Opaque, or a label's stroke would show through its letters.
    /// White for a control that shows in some other way that it is locked.
    Color disabledTint{0.8f, 0.74f, 0.72f, 1};

    /// Active, enabled, and locked neither by its own flag nor by a group above it.
    bool IsInteractable() const;
    /// Whether it is interactable and a tap at its centre would reach it.
    bool IsTappable() const;
    bool IsPressed() const { return pressed_; }
    bool IsSelected() const;
    void Select();
    /// The scale that it is drawn at just now.
    float PressScale() const;

    void Style(Painter& painter) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    bool CanBeSelected() const override { return IsInteractable(); }

protected:
    void OnDisable() override;

private:
    void SetPressed(bool pressed);

    std::optional<int> pointerId_;
    bool pressed_ = false;
    double pressedAt_ = -1, releasedAt_ = -1;
};

}  // namespace ui
