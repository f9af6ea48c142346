#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

inline constexpr std::string_view kAdsDemoScene = "AdsDemo";

/// For testers: one rewarded test video. No screen of the game opens it.
engine::SceneDefinition AdsDemoScene();

}  // namespace scenes
