#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// An orthographic view over the whole screen, centred on its object. It neither turns nor cuts off by z.
/// Cameras draw in order of depth, the newer above on a tie; one that clears hides all those below it.
class Camera : public Component {
public:
    static constexpr Color kDefaultClearColor = Color::Hex(0xFFF8EA);

    /// The topmost enabled camera with `isMain` set, or null. It shows every renderer that names no camera.
    static Camera* Main();

    /// Half the height of the design's view, in world units.
    float orthographicSize = 5;
    /// The design's width over its height. On a narrower screen the view grows taller, so that the design's width stays
    /// in sight; a wider screen adds margin. 0 keeps the height fixed.
    float designAspect = 1080.0f / 1920.0f;
    float depth = 0;
    bool isMain = true;
    bool clears = true;
    Color clearColor = kDefaultClearColor;

    /// The screen's width over its height.
    float Aspect() const;
    /// Half the width and height of what is in sight, in world units.
    Vec2 HalfView() const;
    Rect View() const;
    /// Screen pixels for each world unit.
    float PixelsPerUnit() const;

    Affine WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
