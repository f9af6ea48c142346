#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace scenes {

/// The first scene of the application.
void BuildSplashScene(engine::Object& root);
/// The atlases that the splash draws from. The art puts the sprites that it draws on the first page of each.
std::vector<std::string> SplashAtlases();

/// The consent notice, "BasicPackage/GDPR", in a layout for each way of holding the device.
engine::Template ConsentNoticeTemplate();
/// The age gate with its keypad, "BasicPackage/NumericAgeGate".
engine::Template AgeGateTemplate();

}  // namespace scenes
