#pragma once

#include "scenes/hub/HubScene.h"
#include "scenes/story/LevelScreen.h"

namespace scenes {

/// The spotlight that every lesson shares, and the lessons of the main menu. Call it once the menu is built: its
/// spotlight switches off the input of every canvas of the menu.
void AddMenuLessons(const HubParts& parts);

/// The guide hand and the lesson of the hint button, on the level's screen.
void AddLevelLesson(engine::Object& root, const LevelScreen& screen);

}  // namespace scenes
