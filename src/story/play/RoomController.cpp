/*
 * Moves the room's layout and the parallax backdrop behind it, by panning, edge scrolling,
 * pinching and the entry animation. PanRoom adds the pointer's step to both objects and then lets
 * SpringBack ease them into range, while ScrollRoomAtEdge clamps the room directly. Both paths
 * smooth the backdrop with springVelParallax, so its motion carries over from one to the other.
 * The camera, layout and parallax must be set before any of this runs.
 */
#include "story/play/RoomController.h"

#include "engine/motion/SmoothDamp.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

using engine::Vec2;

namespace {

constexpr float kEntryZoom = 0.8f;
constexpr float kEntrySeconds = 1;

Vec2 PositionOf(const engine::Ref<engine::Object>& object) { return object->Position(); }

}  // namespace

Vec2 RoomController::PointerInWorld() const {
    return mainCamera->ScreenToWorldPoint(engine::Input().PointerPosition());
}

void RoomController::PanRoom() {
    if (engine::Input().PointerIsDown()) {
        const engine::Touch& touch = engine::Input().Touches().front();
        const int64_t frame = engine::Time().frameCount;
        // A finger that takes over from another, as after a pinch, must not make the room jump.
        const bool goesOn =
            touch.phase != engine::TouchPhase::Began && touch.fingerId == panFinger_ && frame == panFrame_ + 1;
        const Vec2 pointer = PointerInWorld();
        // A finger last read in frame 10 and seen again in frame 14 gives a step of zero; that
        // frame only records a new starting point.
        const Vec2 step = goesOn ? pointer - lastMouseWorldPosition : Vec2(0);
        layout->SetPosition(PositionOf(layout) + step);
        parallax->SetPosition(PositionOf(parallax) + step * parallaxRatio);
        lastMouseWorldPosition = pointer;
        panFinger_ = touch.fingerId;
        panFrame_ = frame;
    }
    // Runs without a pointer too, so a room let go outside its range still eases back.
    SpringBack();
}

void RoomController::SpringBack() {
    const auto approach = [this](const engine::Ref<engine::Object>& object, Vec2 goal, Vec2& velocity) {
        object->SetPosition(engine::SmoothDamp(PositionOf(object), goal, velocity, springTime, engine::kNoSpeedLimit,
                                               engine::Time().deltaTime));
    };
    // Inside the range the goal is the room's own position, so the spring pulls only on an
    // overstep. With a most x of 4, a room at 5 heads for 4 and the backdrop, at the default
    // ratio, for 2.
    const Vec2 rest = ClampedIntoRange(PositionOf(layout));
    approach(layout, rest, springVelLayout);
    approach(parallax, rest * parallaxRatio, springVelParallax);
}

// In each range x is the least and y the most; std::clamp needs the least not to exceed the most.
Vec2 RoomController::ClampedIntoRange(Vec2 position) const {
    return {std::clamp(position.x, horizontalRange.x, horizontalRange.y),
            std::clamp(position.y, verticalRange.x, verticalRange.y)};
}

// The earlier distance comes from the touches' own deltas, so nothing is kept between frames. At
// the default speed, fingers going from 160 to 200 pixels apart add 0.2 to the zoom.
void RoomController::PinchRoom(const engine::Touch& first, const engine::Touch& second) const {
    const float now = glm::distance(first.position, second.position);
    const float before = glm::distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
    layout->SetLocalScale(std::clamp(Zoom() + (now - before) * pinchZoomSpeed, minZoom, maxZoom));
}

void RoomController::ScrollRoomAtEdge(Vec2 heldPosition) {
    const float x = mainCamera->WorldToScreenPoint(heldPosition).x;
    const bool isAtLeft = x <= edgeScrollThreshold;
    if (!isAtLeft && x < float(engine::Screen().width) - edgeScrollThreshold) return;

    const float seconds = engine::Time().unscaledDeltaTime;
    Vec2 room = PositionOf(layout), backdrop = PositionOf(parallax);
    // A piece at the left edge moves the room right, which brings its hidden left part into view.
    // Only x is taken from the clamped result, so y stays untouched.
    room.x = ClampedIntoRange(room + Vec2{(isAtLeft ? 1.0f : -1.0f) * edgeScrollSpeed * seconds, 0}).x;
    backdrop.x = engine::SmoothDamp(backdrop.x, room.x * parallaxRatio, springVelParallax.x, springTime,
                                    engine::kNoSpeedLimit, seconds);
    layout->SetPosition(room);
    parallax->SetPosition(backdrop);
}

void RoomController::GrowRoom() const {
    // Running tweens are cancelled first, so that none competes with the new scale.
    engine::CancelTweens(*parallax);
    engine::CancelTweens(*layout);
    layout->SetLocalScale(kEntryZoom);
    Animate(*layout).Scale(1, kEntrySeconds).SetEase(engine::Ease::OutQuad);
}
