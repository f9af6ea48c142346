#pragma once

#include "engine/ui/Image.h"
#include "scenes/theme/Layout.h"

namespace scenes {

/// A page that is drawn across the screen between two stages. It covers as much as the image is filled.
ui::Image& AddPageWipe(theme::Node canvas, engine::Color color);

}  // namespace scenes
