#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Input.h"

/// The first layer of a story controller: the room that pans, zooms and scrolls, and the backdrop that trails it.
/// Lengths are world units.
class RoomController : public engine::Component {
public:
    engine::Ref<engine::Object> layout, parallax;
    engine::Ref<engine::Camera> mainCamera;
    /// The least and the most of the room's x, and of its y.
    engine::Vec2 horizontalRange{0}, verticalRange{0};
    float parallaxRatio = 0.5f;
    float springTime = 0.025f;
    /// For each pixel that two fingers part.
    float pinchZoomSpeed = 0.005f;
    float minZoom = 0.75f, maxZoom = 1.25f;
    /// The width, in pixels, of the bands at the screen's sides in which a held piece scrolls the room.
    float edgeScrollThreshold = 50;
    float edgeScrollSpeed = 1;

    engine::Vec2 lastMouseWorldPosition{0}, springVelLayout{0}, springVelParallax{0};

    float Zoom() const { return layout->LocalScale().x; }

protected:
    engine::Vec2 PointerInWorld() const;

    /// One frame of the room following the pointer and springing back into its range.
    void PanRoom();
    void PinchRoom(const engine::Touch& first, const engine::Touch& second) const;
    /// One frame of scrolling for a piece that is held at this point of the world.
    void ScrollRoomAtEdge(engine::Vec2 heldPosition);
    /// The room grows to its size, as a level opens.
    void GrowRoom() const;

private:
    engine::Vec2 ClampedIntoRange(engine::Vec2 position) const;
    void SpringBack();

    /// The finger that `lastMouseWorldPosition` was read from, and in which frame.
    int panFinger_ = -1;
    int64_t panFrame_ = -1;
};
