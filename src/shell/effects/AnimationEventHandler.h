/*
 * Offers plain methods for an animation to call, each raising an event or acting on the object
 * itself.
 */
#pragma once

#include "engine/scene/Component.h"

/// Passes an animation's events on to whoever listens.
class AnimationEventHandler : public engine::Component {
public:
    engine::Event<> eventHandlerAction, eventHandlerAction1, eventHandlerAction2, eventHandlerAction3;
    engine::Event<> setActiveFalseAction, destroyThisAction;

    void EventHandler() const { eventHandlerAction.Invoke(); }
    void EventHandler1() const { eventHandlerAction1.Invoke(); }
    void EventHandler2() const { eventHandlerAction2.Invoke(); }
    void EventHandler3() const { eventHandlerAction3.Invoke(); }

    // Listeners run while the object is still active; `SetInActive` does the same without telling
    // them.
    void SetActiveFalse() const {
        setActiveFalseAction.Invoke();
        SetInActive();
    }
    void SetInActive() const { GetObject().SetActive(false); }
    void DestroyThis() const {
        // Raised first, so listeners can still use the object.
        destroyThisAction.Invoke();
        GetObject().Destroy();
    }
};
