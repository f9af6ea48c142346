#pragma once

#include "scenes/hub/HubScene.h"

namespace scenes {

/// The main menu's frame: gold, energy and the settings along the top, the town and the shop along the bottom.
void AddMenuBar(const HubParts& parts);

}  // namespace scenes
