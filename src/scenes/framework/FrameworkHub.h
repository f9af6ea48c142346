#pragma once

#include "engine/scene/Object.h"

namespace scenes {

/// The framework's hub with its services, unless the process has it already. Some of them talk to the outside, so it
/// belongs in a scene that activates after the consent notice and the age gate have been answered.
void AddFrameworkHub(engine::Object& root);

}  // namespace scenes
