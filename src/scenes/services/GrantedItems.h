#pragma once

#include "scenes/theme/Layout.h"

class IsoFurniturePurchasePopUp;

namespace scenes {

/// The popup that shows what the mega sticker pack granted, nine cards a page.
IsoFurniturePurchasePopUp& AddGrantedItems(engine::Object& holder);

}  // namespace scenes
