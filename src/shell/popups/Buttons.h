#pragma once

#include "engine/ui/Button.h"

/// Makes `action` the one thing that a button does. A button that the scene lacks is skipped.
inline void SetOnClick(const engine::Ref<ui::Button>& button, engine::Owner owner, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAll();
    button->onClick.Add(std::move(owner), std::move(action));
}
