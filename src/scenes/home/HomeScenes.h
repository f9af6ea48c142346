#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

struct HubParts;

/// The town map and one scene for each building's interior.
void RegisterHomeScenes(engine::SceneManager& list);
/// What the hub holds for the town and the rooms: the furniture shop, the purchase popup and the town's catalogue.
void AddHomePopUps(const HubParts& parts);
/// The town map alone.
void RegisterTownScene(engine::SceneManager& list);

}  // namespace scenes
