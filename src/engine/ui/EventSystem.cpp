/*
 * Follows each finger as a Gesture from Press to Finish, and sends its events to handlers found by
 * climbing from the object that was hit. Press picks the press, click and drag targets, Move may
 * turn the gesture into a drag, and Finish removes it and sends the closing events. Handlers run
 * inside these calls and may call the router again, so state is updated before the events that
 * tell of it. Losing focus or pausing cancels the open gestures.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Application.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"

namespace ui {
namespace {

constexpr float kDragThresholdDp = 8;
constexpr float kBaseDpi = 160;

/// A handler that throws is logged, and the others still get the event.
template <class Handler, class... Args>
void Send(const engine::Ref<engine::Object>& target, void (Handler::*method)(const Args&...), const Args&... args) {
    // A gesture often lacks a target of some kind, so callers pass an empty one without a test.
    if (!target) return;
    ForEachEnabled<Handler>(*target, [&](Handler& handler) { engine::Guard([&] { (handler.*method)(args...); }); });
}

engine::Object* SelectableAt(engine::Object* hit) {
    engine::Object* object = FindHandler<SelectHandler>(hit);
    // The nearest handler decides alone: if it refuses, the search goes no higher, and Press
    // clears the selection.
    return object && EnabledOn<SelectHandler>(*object)->CanBeSelected() ? object : nullptr;
}

/// The nearest handler that wants a drag in this direction, else simply the nearest.
engine::Object* ChooseDragTarget(engine::Object& nearest, Vec2 direction) {
    // Lets a sideways swipe that begins on a vertical list reach a carousel around it, when the
    // list declines that direction.
    for (auto* at = FindHandler<DragHandler>(&nearest); at; at = FindHandler<DragHandler>(at->Parent()))
        if (EnabledOn<DragHandler>(*at)->WantsDrag(direction)) return at;
    return &nearest;
}

}  // namespace

PointerRouter& Pointers() { return engine::App().Service<PointerRouter>(); }

PointerRouter::PointerRouter() {
    engine::App().On(engine::Phase::UiEvents).Add(engine::App(), [this] { ReadTouches(); });
    engine::App().onFocus.Add(engine::App(), [this](bool focused) {
        if (!focused) CancelAll();
    });
    engine::App().onPause.Add(engine::App(), [this](bool paused) {
        if (paused) CancelAll();
    });
}

// At 480 dpi this is 24 pixels; a screen that reports less than 160, or 0, counts as 160 and gets
// 8.
float PointerRouter::DragThreshold() { return kDragThresholdDp * std::max(engine::Screen().dpi, kBaseDpi) / kBaseDpi; }

void PointerRouter::ReadTouches() {
    for (const engine::Touch& touch : engine::Input().Touches()) {
        switch (touch.phase) {
            case engine::TouchPhase::Began: Press(touch.fingerId, touch.position); break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary: Move(touch.fingerId, touch.position); break;
            case engine::TouchPhase::Ended: Release(touch.fingerId, touch.position); break;
            case engine::TouchPhase::Canceled: Cancel(touch.fingerId); break;
        }
    }
}

void PointerRouter::Press(int pointerId, Vec2 position) {
    // An id has one gesture at most, so a leftover is ended before the new one begins.
    Cancel(pointerId);
    engine::Object* hit = TopmostAt(position);
    const auto gesture = gestures_.emplace_back(std::make_shared<Gesture>());
    gesture->event = {.pointerId = pointerId, .position = position, .pressPosition = position, .hitObject = hit};
    gesture->dragged = FindHandler<DragHandler>(hit);
    // A drag handler that catches the press keeps it from the controls under the finger, which get
    // neither a press nor a click.
    if (!gesture->dragged || !EnabledOn<DragHandler>(*gesture->dragged)->CatchesPress()) {
        gesture->pressed = FindHandler<PressHandler>(hit);
        gesture->clicked = FindHandler<ClickHandler>(hit);
    }

    Select(SelectableAt(hit));
    Send(gesture->pressed, &PressHandler::OnPointerDown, gesture->event);
    Send(gesture->dragged, &DragHandler::OnDragPrepared, gesture->event);
}

void PointerRouter::Move(int pointerId, Vec2 position) {
    const auto gesture = Find(pointerId);
    // A finger at rest sends nothing.
    if (!gesture || position == gesture->event.position) return;
    PointerEvent& event = gesture->event;
    event.delta = position - event.position;
    event.position = position;

    TrackInside(*gesture);
    if (!event.dragging) TryBeginDrag(*gesture);
    // Tested again, because a handler of OnBeginDrag may have ended the gesture, which empties it.
    // The move that begins a drag also sends OnDrag, with the delta of this step alone.
    if (event.dragging && gesture->dragged && gesture->dragged->ActiveInHierarchy())
        Send(gesture->dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(int pointerId, Vec2 position) {
    // The last step counts as a move first, so a finger that lifts far from its press ends a drag
    // instead of clicking.
    Move(pointerId, position);
    Finish(pointerId, false);
}

void PointerRouter::Cancel(int pointerId) { Finish(pointerId, true); }

void PointerRouter::CancelAll() {
    while (!gestures_.empty()) Cancel(gestures_.front()->event.pointerId);
}

void PointerRouter::Select(engine::Object* object) {
    if (object == selected_.Get()) return;
    // Swapped before the event, so a handler that asks for the selection sees the new one.
    Send(std::exchange(selected_, object), &SelectHandler::OnDeselect);
    // A handler of OnDeselect may have selected something else, and then this object is no longer
    // due its event.
    if (selected_.Get() == object) Send(selected_, &SelectHandler::OnSelect);
}

std::shared_ptr<PointerRouter::Gesture> PointerRouter::Find(int pointerId) const {
    for (const auto& gesture : gestures_)
        if (gesture->event.pointerId == pointerId) return gesture;
    return nullptr;
}

void PointerRouter::TrackInside(Gesture& gesture) {
    if (!gesture.pressed) return;
    // A point on a child still counts as inside when the climb from it ends at the same object; a
    // point covered by something else does not.
    const bool inside = FindHandler<PressHandler>(TopmostAt(gesture.event.position)) == gesture.pressed.Get();
    // Starts as true at the press, so the first event sent is an exit, and later ones alternate.
    if (std::exchange(gesture.inside, inside) == inside) return;
    Send(gesture.pressed, inside ? &PressHandler::OnPointerEnter : &PressHandler::OnPointerExit, gesture.event);
}

void PointerRouter::TryBeginDrag(Gesture& gesture) {
    if (!gesture.dragged || !gesture.dragged->ActiveInHierarchy()) return;
    const auto* handler = EnabledOn<DragHandler>(*gesture.dragged);
    const Vec2 travel = gesture.event.position - gesture.event.pressPosition;
    // The handler may have been disabled since the press. Travel is measured from the press, so
    // slow, small steps add up to a drag.
    if (!handler || (handler->UsesDragThreshold() && glm::length(travel) < DragThreshold())) return;

    gesture.dragged = ChooseDragTarget(*gesture.dragged, travel);
    // The click is lost for good, even if the finger comes back to where it began.
    gesture.clicked = nullptr;
    gesture.event.dragging = true;
    // A control that is not the drag's target is released now, and forgotten so that Finish sends
    // it no second up event. If one object is both, it stays pressed until the finger lifts.
    if (gesture.pressed.Get() != gesture.dragged.Get())
        Send(std::exchange(gesture.pressed, nullptr), &PressHandler::OnPointerUp, gesture.event);
    Send(gesture.dragged, &DragHandler::OnBeginDrag, gesture.event);
}

void PointerRouter::Finish(int pointerId, bool cancelled) {
    const auto gesture = Find(pointerId);
    if (!gesture) return;
    // Removed before any event goes out, so a handler that cancels this id again finds nothing.
    std::erase(gestures_, gesture);
    // Emptying the shared gesture also stops a Press or Move that is still running further up the
    // call stack: its targets are now null.
    const Gesture ended = std::exchange(*gesture, {});
    PointerEvent event = ended.event;
    // A cancelled drag still gets its OnEndDrag, and this flag lets the handler tell: Carousel
    // then returns to its selected panel.
    event.cancelled = cancelled;

    // Decided before the up event, whose handlers may move or hide things.
    const bool isClick =
        !cancelled && ended.clicked && FindHandler<ClickHandler>(TopmostAt(event.position)) == ended.clicked.Get();
    Send(ended.pressed, &PressHandler::OnPointerUp, event);
    if (isClick) Send(ended.clicked, &ClickHandler::OnPointerClick, event);
    if (event.dragging) Send(ended.dragged, &DragHandler::OnEndDrag, event);
}

}  // namespace ui
