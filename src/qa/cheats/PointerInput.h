#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace VeloFramework::Cheats {

/// One touch marker: a dot, and unless only pointers are wanted a cross through the touch and its position.
class TouchPoint : public engine::Component {
public:
    engine::Ref<engine::Object> Pointer, Cross, Text;
    engine::Ref<ui::CanvasGroup> CanvasG;
    bool visible = false;

    /// `touchPoint` is in screen pixels.
    void SetPoint(engine::Vec2 touchPoint, bool OnlyPointers);
    void SetCrossColor(engine::Color color);
    /// Fades out over a sixth of a second.
    void Desapair();

private:
    void Update() override;
};

/// The testers' overlay of the screen's resolution, the frame rate and a marker for each touch.
class PointerInput : public engine::Component {
public:
    static inline engine::Ref<PointerInput> Instance;

    engine::Ref<ui::Text> txtFps;
    engine::Template CrossPointer;
    float updateRateSeconds = 4;
    bool OnlyPointers = false;
    std::vector<engine::Color> crossColors;
    std::vector<engine::Ref<TouchPoint>> Lines;

    /// Shows or hides the overlay; `OnlyPointers` leaves out the crosses and the positions.
    static void SetActive(bool Status, bool OnlyPointers);
    static bool IsShown() { return Instance && Instance->GetObject().ActiveSelf(); }

private:
    void Awake() override;
    void Update() override;
    void MeasureRate();
    void PlaceMarkers();
    TouchPoint& Marker(size_t index);

    int frameCount = 0;
    float dt = 0, fps = 0;
};

}  // namespace VeloFramework::Cheats
