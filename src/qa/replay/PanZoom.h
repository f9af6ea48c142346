#pragma once

#include "engine/scene/Component.h"

namespace Velomark::VeloFramework::ReplayInputsSystem {

/// Zooms the main camera with two fingers, the player's virtual ones while a macro plays, else the real ones.
class PanZoom : public engine::Component {
public:
    float zoomOutMin = 1, zoomOutMax = 8;

    /// The camera size after one frame of two fingers: their change of distance, a hundredth of a unit a pixel.
    static float Zoomed(float size, float previousDistance, float currentDistance, float low, float high);

private:
    void Update() override;
};

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
