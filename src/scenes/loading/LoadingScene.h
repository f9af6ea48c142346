#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

/// "LoadingScreen": the title picture with a bar, and the objects that the game part keeps for the whole process.
engine::SceneDefinition LoadingScene();

}  // namespace scenes
