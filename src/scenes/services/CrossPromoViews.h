#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"

namespace scenes {

/// The cross-promotion manager with its views, which lives for the whole process once the game has started.
void AddCrossPromotion(engine::Object& root);

inline constexpr const char* kCrossPromoDemoScene = "CrossPromoDemo";
/// For testers, through playtest: a button for each view of the cross-promotion.
engine::SceneDefinition CrossPromoDemoScene();

}  // namespace scenes
