/*
 * Turns the change in distance between two fingers into the main camera's size each frame: Update
 * picks virtual or real touches by whether ReadReplayInputs is playing, and Zoomed does the
 * arithmetic.
 */
#include "qa/replay/PanZoom.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "qa/replay/ReadReplayInputs.h"
#include "qa/replay/VirtualTouch.h"

namespace Velomark::VeloFramework::ReplayInputsSystem {

float PanZoom::Zoomed(float size, float previousDistance, float currentDistance, float low, float high) {
    // Spreading the fingers shrinks the size, which zooms in: going from 200 to 300 pixels apart
    // takes a size of 5 to 4. low must not exceed high.
    return std::clamp(size - (currentDistance - previousDistance) * 0.01f, low, high);
}

void PanZoom::Update() {
    const bool isPlaying = ReadReplayInputs::Instance && ReadReplayInputs::Instance->IsReading();
    if (*VirtualTouch::touchCount != 2 && engine::Input().TouchCount() != 2) return;
    // A macro stopped during a pinch leaves two virtual fingers down; the real ones are read only when there are two.
    if (!isPlaying && engine::Input().TouchCount() != 2) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Touch zero = isPlaying ? VirtualTouch::GetTouch(0) : engine::Input().Touches()[0];
    const engine::Touch one = isPlaying ? VirtualTouch::GetTouch(1) : engine::Input().Touches()[1];
    // Last frame's positions are rebuilt from each touch's own delta, so nothing is kept between
    // frames.
    const float previous = glm::length((zero.position - zero.deltaPosition) - (one.position - one.deltaPosition));
    const float current = glm::length(zero.position - one.position);
    camera->orthographicSize = Zoomed(camera->orthographicSize, previous, current, zoomOutMin, zoomOutMax);
}

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
