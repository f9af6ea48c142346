#pragma once

#include "scenes/hub/HubScene.h"

namespace scenes {

/// The books on their shelf with the play button, their level pages, and the mode selector.
void AddBookMenu(const HubParts& parts);

}  // namespace scenes
