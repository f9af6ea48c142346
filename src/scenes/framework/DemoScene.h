#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

inline constexpr std::string_view kFrameworkDemoScene = "FrameworkDemo";

/// The framework's demonstrations of its clock and its persistent variables, for testers: no screen of the game
/// opens it.
engine::SceneDefinition FrameworkDemoScene();

}  // namespace scenes
