#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

/// Marks a UI element that keeps touches away from the world behind it. The pouch area has the id "bag".
class RaycastDetector : public engine::Component {
public:
    std::string id;
};

/// Asked by world input in every frame; allocates nothing.
class CheckInputUI {
public:
    /// Whether any marked element lies under a screen point.
    static bool IsMouseOverUIWithIgnore(engine::Vec2 position);
    /// Whether the topmost marked element under the pointer has this id. A blank id stands for any.
    static bool IsMouseOverUserInterfaceWithIgnore(std::string_view id);
};

class Detection {
public:
    /// Whether any UI element at all lies under the pointer.
    static bool IsPointerOverUIObject();
};
