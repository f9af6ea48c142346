#pragma once

#include "scenes/hub/HubScene.h"

namespace scenes {

/// Rosettes bloom over the screen, and Pemble hops up in the middle while the next one is made ready.
void AddTransition(const HubParts& parts);

}  // namespace scenes
