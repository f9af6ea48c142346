#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

/// One scene for each level of the catalogue, named by the level's id and built from its file.
void RegisterLevelScenes(engine::SceneManager& list);

}  // namespace scenes
