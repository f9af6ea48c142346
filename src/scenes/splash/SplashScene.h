#pragma once

#include "engine/scene/Object.h"

namespace scenes {

/// The first scene of the application.
void BuildSplashScene(engine::Object& root);

}  // namespace scenes
