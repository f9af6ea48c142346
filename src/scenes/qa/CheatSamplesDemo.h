#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

inline constexpr std::string_view kCheatSamplesDemoScene = "CheatSamplesDemo";

/// For testers: the sample cheats, listed and run through the registry. No screen of the game opens it.
engine::SceneDefinition CheatSamplesDemoScene();

}  // namespace scenes
