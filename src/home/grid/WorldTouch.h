#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Raycast.h"
#include "shell/pointer/CheckInputUI.h"

/// Whether a touch at this screen point is for the world of `scene`'s own objects: not on a marked control, nor on
/// anything that another scene shows over it, such as the hub's popups and shops.
inline bool IsWorldTouch(const engine::Object& self, engine::Vec2 position) {
    if (CheckInputUI::IsMouseOverUIWithIgnore(position)) return false;
    const engine::Object* topmost = ui::TopmostAt(position);
    return !topmost || &topmost->GetScene() == &self.GetScene();
}
