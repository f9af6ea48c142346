#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Types.h"

namespace ui {

/// The objects whose graphics lie under a point, topmost first; good until the frame ends.
using RaycastHits = std::vector<engine::Object*>;

/// Clears `hits` and fills it; a list that is kept and reused makes this free of allocations.
void Raycast(Vec2 screenPoint, RaycastHits& hits);
/// The object that a touch at this point would hit, or null.
engine::Object* TopmostAt(Vec2 screenPoint);

}  // namespace ui
