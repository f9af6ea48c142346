#pragma once

#include "scenes/hub/HubScene.h"

namespace scenes {

/// The offer to spend an ad-skip ticket, and the three ad offers of a level.
void AddAdPrompts(const HubParts& parts);

}  // namespace scenes
