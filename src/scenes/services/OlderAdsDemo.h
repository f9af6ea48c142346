#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

inline constexpr const char* kOlderAdsDemoScene = "OlderAdsDemo";
/// For testers, through playtest: the studio's older ad component, which starts the ad service by itself.
engine::SceneDefinition OlderAdsDemoScene();

}  // namespace scenes
