#pragma once

#include "engine/scene/Component.h"
#include "shell/save/SaveManager.h"

/// Puts the save tree on an object, where a debugger can find it.
class DebugManager : public engine::Component {
public:
    SaveManager::Data& data = *SaveManager::data;
};
