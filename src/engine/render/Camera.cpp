/*
 * Derives the visible world area and the conversions between world and screen from the object's
 * position and the current screen. Nothing is cached, so a resized screen takes effect at the next
 * call. A camera is in the render queue only while enabled.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderQueue.h"
#include "engine/scene/Screen.h"

namespace engine {

Camera* Camera::Main() { return RenderQueue::Instance().MainCamera(); }

float Camera::Aspect() const { return Screen().Aspect(); }

Vec2 Camera::HalfView() const {
    // With size 5, a design aspect of 0.5625 and a screen aspect of 0.45, the half height grows to
    // 6.25, and the half width stays 2.8125.
    const float halfHeight = orthographicSize * std::max(1.0f, designAspect / Aspect());
    return {halfHeight * Aspect(), halfHeight};
}

Rect Camera::View() const { return Rect::Around(GetObject().Position(), HalfView() * 2.0f); }

float Camera::PixelsPerUnit() const { return float(Screen().height) / (2 * HalfView().y); }

Affine Camera::WorldToScreen() const {
    const float scale = PixelsPerUnit();
    // Shifts the camera's own position to the middle of the screen; ScreenToWorldPoint is the
    // inverse.
    return Affine::From(Screen().Size() / 2.0f - Vec2(GetObject().Position()) * scale, 0, Vec2(scale));
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return WorldToScreen().Apply(world); }

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return Vec2(GetObject().Position()) + (screen - Screen().Size() / 2.0f) / PixelsPerUnit();
}

void Camera::OnEnable() { RenderQueue::Instance().Add(*this); }

void Camera::OnDisable() { RenderQueue::Instance().Remove(*this); }

}  // namespace engine
