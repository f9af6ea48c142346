#pragma once

#include "engine/scene/Component.h"

/// Switches an object, or a component's object, on or off. One that the scene lacks is skipped.
template <class T>
void Show(const engine::Ref<T>& part, bool isShown = true) {
    if (!part) return;
    if constexpr (std::is_same_v<T, engine::Object>)
        part->SetActive(isShown);
    else
        part->GetObject().SetActive(isShown);
}
