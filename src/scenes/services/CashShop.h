#pragma once

#include "scenes/hub/HubScene.h"

namespace scenes {

/// The cash shop's panel with its two tabs, its spinner and the granted-items popup; kept across scenes.
void AddCashShop(const HubParts& parts);

}  // namespace scenes
