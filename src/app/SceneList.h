#pragma once

#include "engine/scene/Scenes.h"
#include "engine/storage/TemplateLibrary.h"

namespace app {

/// Every scene of the game, in the order of their build indices: the splash is 0, the loading screen 1.
void RegisterScenes(engine::SceneManager& list);
/// The templates that are loaded by resource path.
void RegisterTemplates(engine::TemplateLibrary& library);

}  // namespace app
