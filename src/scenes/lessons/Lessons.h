#pragma once

#include "home/room/IsoSelectionManager.h"
#include "scenes/hub/HubScene.h"
#include "scenes/story/LevelScreen.h"

namespace scenes {

/// The spotlight that every lesson shares, and the lessons of the main menu. Call it once the menu is built: its
/// spotlight switches off the input of every canvas of the menu.
void AddMenuLessons(const HubParts& parts);

/// The tip of the town button in the main menu.
void AddTownLesson(const HubParts& parts, engine::Object& holder);
/// The tip of Pemble's house, on the town map once it is built.
void AddTownMapLesson(engine::Object& root);
/// The bed, the shop button and the shop's random piece, in a room once its screen is built.
void AddRoomLesson(engine::Object& root, IsoSelectionManager& room, const theme::ScreenParts& screen);

/// The guide hand and the lesson of the hint button, on the level's screen.
void AddLevelLesson(engine::Object& root, const LevelScreen& screen);

}  // namespace scenes
