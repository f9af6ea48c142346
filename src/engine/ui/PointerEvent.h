#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Object.h"
#include "engine/ui/Types.h"

namespace ui {

/// One finger's gesture so far, in screen pixels.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{}, pressPosition{};
    /// The movement since the previous event.
    Vec2 delta{};
    /// The topmost graphic under the press.
    engine::Ref<engine::Object> hitObject;
    bool dragging = false;
    /// Set for the last events of a gesture that the system cut short; no click follows.
    bool cancelled = false;
};

// A component takes pointer events by also deriving from these. Each event goes to the nearest object, from the
// graphic that was hit upwards, that has an enabled handler of its kind, and there to all such handlers.

/// Every down is followed by one up, even if the object is hidden meanwhile; a drag taken by another object
/// brings it early. Exit and enter tell of the finger leaving and coming back in between.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// A press and a release on the same object, with no drag between them.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

/// Every begin is followed by one end, even if the object is hidden meanwhile.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// A finger went down and may start to drag.
    virtual void OnDragPrepared(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    /// True keeps a press from the controls under it, as when a finger catches content that is flying by.
    virtual bool CatchesPress() const { return false; }
    /// False starts the drag at the first movement.
    virtual bool UsesDragThreshold() const { return true; }
    /// False offers a drag that sets out this way to the handlers further up first.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
};

/// A press selects the nearest object that has one of these, or nothing.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual bool CanBeSelected() const { return true; }
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

}  // namespace ui
