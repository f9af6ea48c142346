#pragma once

#include <string>

#include "home/bag/IsoBagPaginator.h"
#include "home/room/IsoSelectionManager.h"
#include "scenes/theme/Layout.h"
#include "shell/text/StringT.h"

namespace scenes {

/// The controls of a room: the way home, the gold, the shop and the settings above, the bag bar below.
theme::ScreenParts AddRoomScreen(engine::Object& root, engine::Camera& camera, IsoSelectionManager& room,
                                 const StringT& title);

}  // namespace scenes
