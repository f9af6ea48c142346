#pragma once

#include "engine/scene/Component.h"

/// The component that `registered` names. When it names none, the loaded scenes are searched and what is found is
/// registered; that may be null.
template <class T>
engine::Ref<T> RegisteredOrFound(engine::Ref<T>& registered) {
    if (!registered) registered = engine::FindComponent<T>();
    return registered;
}
