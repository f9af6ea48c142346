#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

inline constexpr std::string_view kOfferwallDemoScene = "OfferwallDemo";

/// For testers: the offerwall and the credit it reports. No screen of the game opens it.
engine::SceneDefinition OfferwallDemoScene();

}  // namespace scenes
