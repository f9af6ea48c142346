#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

inline constexpr std::string_view kEffectsDemoScene = "EffectsDemo";

/// The shell's small effects and relays side by side, each on a card with the control that sets it off. For testers:
/// no screen of the game opens it.
engine::SceneDefinition EffectsDemoScene();

}  // namespace scenes
