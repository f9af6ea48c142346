#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The screen in pixels, counted from its bottom-left corner.
struct ScreenInfo {
    int width = 1080;
    int height = 1920;
    float dpi = 420;
    /// What notches and system bars cover: left, bottom, right, top.
    Vec4 insets{0};

    Vec2 Size() const { return {width, height}; }
    float Aspect() const { return float(width) / float(height); }
    Rect SafeArea() const { return {{insets.x, insets.y}, Size() - Vec2{insets.z, insets.w}}; }

    bool operator==(const ScreenInfo&) const = default;
};

const ScreenInfo& Screen();

}  // namespace engine
