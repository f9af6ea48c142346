#pragma once

#include <vector>

#include "story/screen/DialogTextController.h"
#include "story/screen/StoryCanvas.h"

namespace scenes {

/// What the level's builder needs of its screen.
struct LevelScreen {
    StoryCanvas& canvas;
    /// Lays out the pouch's listings in a row.
    ui::RectTransform& pouchContent;
    ui::Text& counter;
    /// Empty; it stands on the pouch's bottom edge, above the controls and below the wipe and the end screens.
    ui::RectTransform& handLayer;
    std::vector<engine::Ref<DialogTextController>> dialogs;
};

/// The controls, the pouch, the dialog boxes and the end screens, on a canvas of the room's camera.
LevelScreen AddLevelScreen(engine::Object& root, engine::Camera& camera, const LevelData::BookData::Level& level);

/// The switch between the two controllers, the scene's exit and the guess play's tools.
void AddLevelManagers(engine::Object& root, GuessStoryController& guess, StoryController& replay);

}  // namespace scenes
