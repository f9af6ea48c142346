#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

inline constexpr std::string_view kScreenSetupDemoScene = "ScreenSetupDemo";

/// The framework's screen set-up components that follow the screen's orientation, laid out for testers: no screen of
/// the game opens it.
engine::SceneDefinition ScreenSetupDemoScene();

}  // namespace scenes
