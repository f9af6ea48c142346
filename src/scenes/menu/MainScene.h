#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

/// The top of the shelf that the books stand on, above the middle of the screen.
inline constexpr float kShelfY = -312;

/// "Main": the parlour behind the book menu, whose controls belong to the hub.
engine::SceneDefinition MainScene();

}  // namespace scenes
