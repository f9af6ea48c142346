#pragma once

#include "engine/scene/Scenes.h"
#include "scenes/theme/Layout.h"
#include "shell/hub/GameManager.h"

namespace scenes {

/// What each builder of the hub scene is handed. It gives its canvas a rung of scenes/theme/Sorting.h.
struct HubParts {
    /// For managers, and for the popups that any screen can open.
    engine::Object& root;
    GameManager& hub;
    /// All of the main menu: hidden while a level, the town or an interior shows.
    engine::Object& main;
    /// The lowest canvas of `main`.
    theme::ScreenParts menu;
};

/// "GameManager": everything that outlives a change of screen.
engine::SceneDefinition HubScene();

}  // namespace scenes
