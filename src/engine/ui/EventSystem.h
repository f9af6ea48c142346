#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Element.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Raycast.h"

namespace ui {

/// Turns the frame's touches into pointer events, and keeps the selection. There is one for each application.
class PointerRouter {
public:
    /// Ids from here on are never those of real fingers, and are free for injected pointers.
    static constexpr int kFirstVirtualPointer = 1000;

    PointerRouter();

    // Real fingers come in through these, and a macro player may call them too. Events are sent at once.
    void Press(int pointerId, Vec2 position);
    void Move(int pointerId, Vec2 position);
    void Release(int pointerId, Vec2 position);
    void Cancel(int pointerId);
    void CancelAll();

    engine::Object* Selected() const { return selected_.Get(); }
    void Select(engine::Object* object);

    /// How far a finger goes, in pixels, before its press turns into a drag.
    static float DragThreshold();

private:
    struct Gesture {
        PointerEvent event;
        engine::Ref<engine::Object> pressed, clicked, dragged;
        bool inside = true;
    };

    void ReadTouches();
    std::shared_ptr<Gesture> Find(int pointerId) const;
    void TrackInside(Gesture& gesture);
    void TryBeginDrag(Gesture& gesture);
    void Finish(int pointerId, bool cancelled);

    // Shared, because a handler may end the very gesture that it is being told of.
    std::vector<std::shared_ptr<Gesture>> gestures_;
    engine::Ref<engine::Object> selected_;
};

PointerRouter& Pointers();

/// Stands for the router in a scene. Touches are routed whether or not any scene holds one.
class EventSystem : public engine::Component {};

/// The nearest object, from `start` upwards, with an enabled handler of this kind.
template <class Handler>
engine::Object* FindHandler(engine::Object* start) {
    while (start && !EnabledOn<Handler>(*start)) start = start->Parent();
    return start;
}

/// Hands an event on to the nearest handler above `object`: `PassUp(self, &DragHandler::OnDrag, event)`.
template <class Handler>
void PassUp(engine::Object& object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (engine::Object* target = FindHandler<Handler>(object.Parent()))
        ForEachEnabled<Handler>(*target, [&](Handler& handler) { (handler.*method)(event); });
}

}  // namespace ui
