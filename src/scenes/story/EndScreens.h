#pragma once

#include "scenes/theme/Layout.h"
#include "shell/content/LevelData.h"
#include "story/screen/StoryCanvas.h"

namespace scenes {

/// The celebration, the stars, the failure panel and the reward, all inactive, on a parent that covers the screen.
void AddEndScreens(StoryCanvas& canvas, theme::Node parent, const LevelData::BookData::Level& level);

}  // namespace scenes
