#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scenes.h"

namespace app {

/// Starts the game in the running application: provides the ports that every host shares, registers the scenes and
/// templates, and begins to load the first scene. The host has provided the clock, the device and the files.
engine::SceneManager::Operation Launch();

/// The atlas pages, as files of the data folder, that the first scene draws: the window decodes them while it opens.
/// The splash's sprites lie on the first page of each of its atlases, which holds nothing else.
std::vector<std::string> FirstPages();

}  // namespace app
