#pragma once

#include "scenes/hub/HubScene.h"

namespace scenes {

/// The energy pop, and the template of the reward animation.
void AddRewards(const HubParts& parts);

}  // namespace scenes
