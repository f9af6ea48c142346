#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"

/// The main camera of the scene that holds `object`: while one scene replaces another, both have one.
inline engine::Camera* SceneCamera(const engine::Object& object) {
    for (engine::Camera* camera : object.GetScene().Root().GetAllInChildren<engine::Camera>())
        if (camera->isMain) return camera;
    return engine::Camera::Main();
}
