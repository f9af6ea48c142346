/*
 * Tracks which pointer holds a control and when it was last pressed and released. Drawing derives
 * the sinking and springing back from those two times, so no per-frame update is needed. Whether
 * the control is locked is worked out afresh at each question, from its own flag up through the
 * groups above it.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/motion/Ease.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Painter.h"

namespace ui {
namespace {

constexpr double kSinkSeconds = 0.07;
constexpr double kSpringSeconds = 0.16;

}  // namespace

bool Selectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    for (const engine::Object* at = &GetObject(); at; at = at->Parent()) {
        const auto* group = EnabledOn<CanvasGroup>(*at);
        if (group && !group->interactable) return false;
    }
    return true;
}

bool Selectable::IsTappable() const {
    const Vec2 center = Rectangle().ScreenRect().Center();
    if (!IsInteractable() || !Rect{{0, 0}, engine::Screen().Size()}.Contains(center)) return false;
    return FindHandler<Selectable>(TopmostAt(center)) == &GetObject();
}

bool Selectable::IsSelected() const { return Pointers().Selected() == &GetObject(); }

void Selectable::Select() { Pointers().Select(&GetObject()); }

float Selectable::PressScale() const {
    const double now = engine::Time().unscaledTime;
    float depth = engine::Eased(engine::Ease::OutQuad, float((now - pressedAt_) / kSinkSeconds));
    // Pressed at 10.00 and released at 10.02, it springs back from 10.07.
    if (!pressed_) {
        // The briefest tap still sinks all the way before it springs back.
        const double springStart = std::max(releasedAt_, pressedAt_ + kSinkSeconds);
        // OutBack overshoots 1, so depth dips below 0 and a control that sinks briefly grows past
        // full size.
        depth *= 1 - engine::Eased(engine::Ease::OutBack, float((now - springStart) / kSpringSeconds));
    }
    return 1 + (pressedScale - 1) * depth;
}

void Selectable::Style(Painter& painter) const {
    if (!interactable) painter.Tint(disabledTint);
    if (const float scale = PressScale(); scale != 1) painter.ScaleAbout(Rectangle().WorldCenter(), scale);
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;
    pointerId_ = event.pointerId;
    SetPressed(true);
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    // An empty pointerId_ equals no id, so an up that follows OnDisable is ignored, as is one from
    // another finger.
    if (pointerId_ != event.pointerId) return;
    pointerId_.reset();
    SetPressed(false);
}

void Selectable::OnPointerEnter(const PointerEvent& event) {
    // pointerId_ outlives an exit, so a finger that slides off and back presses the control again.
    if (pointerId_ == event.pointerId) SetPressed(true);
}

void Selectable::OnPointerExit(const PointerEvent& event) {
    if (pointerId_ == event.pointerId) SetPressed(false);
}

void Selectable::OnDisable() {
    pointerId_.reset();
    SetPressed(false);
    if (IsSelected()) Pointers().Select(nullptr);
}

void Selectable::SetPressed(bool pressed) {
    // A repeated state must not move the timestamps, or the animation would start over.
    if (pressed == pressed_) return;
    pressed_ = pressed;
    (pressed ? pressedAt_ : releasedAt_) = engine::Time().unscaledTime;
}

}  // namespace ui
