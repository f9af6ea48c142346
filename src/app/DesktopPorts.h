#pragma once

#include "engine/scene/Ports.h"

namespace app {

/// The computer's own clock, device and data folder. Throws when there is no folder to save in.
engine::Ports DesktopPorts();

}  // namespace app
