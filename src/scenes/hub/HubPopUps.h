/*
 * Declares the builders of the hub's requirement and quit dialogs.
 */
#pragma once

#include "scenes/hub/HubScene.h"

namespace scenes {

void AddRequirementPopUp(const HubParts& parts);
void AddExitPopUp(const HubParts& parts);

}  // namespace scenes
