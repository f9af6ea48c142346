#pragma once

#include "engine/scene/Component.h"
#include "framework/variables/SaveManager.h"

namespace Velomark::VeloFramework {

/// Loads the store as its scene wakes, and then goes.
class SaveManagerInitializator : public engine::Component {
    void Awake() override { SaveManager::Initialize(); }
    void Start() override { GetObject().Destroy(); }
};

}  // namespace Velomark::VeloFramework
