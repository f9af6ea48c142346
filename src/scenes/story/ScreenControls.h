#pragma once

#include "scenes/theme/Layout.h"
#include "shell/content/LevelData.h"
#include "story/screen/StoryCanvas.h"

// The parts of a level's screen that show during play. Each sets the fields of `canvas` that name what it builds.
namespace scenes {

/// The title, the counter, the timer and the round buttons. Returns the counter's plate.
engine::Object& AddTopControls(StoryCanvas& canvas, theme::Node safe, const LevelData::BookData::Level& level);

/// The pouch, the time trial's bag and the strip of hidden objects, one of which a controller shows, and the hint
/// button. The search has nothing to count, and hides `counterPlate`. Returns the content of the pouch.
ui::RectTransform& AddBottomControls(StoryCanvas& canvas, theme::Node safe, engine::Object& counterPlate);

/// A rectangle from the pouch's bottom edge to the top of the safe area.
engine::Object& AddPouchFrame(theme::Node safe, std::string name);

/// Gingham under a scalloped flap, from `height` above the parent's bottom to beyond the screen's edges.
ui::Image& AddGingham(theme::Node parent, float height);

}  // namespace scenes
