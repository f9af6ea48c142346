#pragma once

#include "scenes/hub/HubScene.h"

namespace scenes {

/// The player of the game's sound effects.
void AddSounds(const HubParts& parts);
/// The settings, which every screen can open.
void AddSettingsPopUp(const HubParts& parts);

}  // namespace scenes
