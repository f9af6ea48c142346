#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

/// The top of the shelf that the books stand on, above the middle of the screen.
inline constexpr float kShelfY = -312;

/// The atlases that the menu draws from: its own, and those of the level pictures that the books' plates show.
const std::vector<std::string>& MenuAtlases();

/// "Main": the parlour behind the book menu, whose controls belong to the hub. Its load waits for the menu's atlases,
/// as the menu shows again with it.
engine::SceneDefinition MainScene();

}  // namespace scenes
