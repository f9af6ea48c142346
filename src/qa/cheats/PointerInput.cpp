/*
 * Draws one marker per touch and a line with the resolution and frame rate. `Awake` publishes the
 * overlay through `Instance` and hides it, and the static `SetActive` later shows it. Each
 * `Update` then measures the rate and matches the markers to the touches by their place in the
 * touch list.
 */
#include "qa/cheats/PointerInput.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/ports/Device.h"
#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace VeloFramework::Cheats {

void TouchPoint::SetPoint(engine::Vec2 touchPoint, bool OnlyPointers) {
    if (!visible) {
        visible = true;
        // Undoes a fade, finished or not, when a marker is used again.
        CanvasG->SetAlpha(1);
    }
    const ui::Canvas* canvas = ui::Canvas::Of(GetObject());
    if (canvas) GetObject().SetPosition(canvas->ScreenToWorld(touchPoint));
    Cross->SetActive(!OnlyPointers);
    Text->SetActive(!OnlyPointers);
    // Positions are rounded to one decimal: 12.34 becomes round(123.4) / 10 = 12.3.
    if (auto* label = Text->Get<ui::Text>())
        label->SetText(engine::GeneralText(std::round(touchPoint.x * 10) / 10, 7) + " X " +
                       engine::GeneralText(std::round(touchPoint.y * 10) / 10, 7));
}

void TouchPoint::SetCrossColor(engine::Color color) {
    for (ui::Graphic* line : Cross->GetAllInChildren<ui::Graphic>()) line->color = color;
}

// Only clears the flag; `Update` then lowers the alpha frame by frame, in unscaled time, so a
// paused game does not stop the fade.
void TouchPoint::Desapair() { visible = false; }

void TouchPoint::Update() {
    if (!visible && CanvasG->Alpha() > 0)
        CanvasG->SetAlpha(std::max(0.0f, CanvasG->Alpha() - engine::Time().unscaledDeltaTime * 6));
}

void PointerInput::SetActive(bool Status, bool OnlyPointers) {
    if (!Instance) return engine::log::Warning("There is no touch overlay");
    engine::log::Info("PointerInput {}", Status ? "on" : "off");
    Instance->txtFps->GetObject().SetActive(true);
    Instance->GetObject().SetActive(Status);
    Instance->OnlyPointers = OnlyPointers;
}

void PointerInput::Awake() {
    Instance = this;
    GetObject().SetActive(false);
}

void PointerInput::Update() {
    MeasureRate();
    PlaceMarkers();
}

void PointerInput::MeasureRate() {
    ++frameCount;
    dt += engine::Time().unscaledDeltaTime;
    // `updateRateSeconds` acts as updates per second: 4 gives a window of 1 / 4 = 0.25 s. Time
    // past the window stays in `dt`.
    if (dt > 1 / updateRateSeconds) {
        fps = float(frameCount) / dt;
        frameCount = 0;
        dt -= 1 / updateRateSeconds;
    }
    const engine::Resolution resolution = engine::ThisDevice().CurrentResolution();
    txtFps->SetText(fmt::format("{} x {} @ {}Hz {} FPS", resolution.width, resolution.height, resolution.refreshRate,
                                engine::FixedText(fps, 1)));
}

void PointerInput::PlaceMarkers() {
    const auto touches = engine::Input().Touches();
    for (size_t i = 0; i < touches.size(); ++i) {
        TouchPoint& marker = Marker(i);
        if (touches[i].IsOver())
            marker.Desapair();
        else
            marker.SetPoint(touches[i].position, OnlyPointers);
    }
    // Markers are kept for reuse, so those without a touch this frame must be faded.
    for (size_t i = touches.size(); i < Lines.size(); ++i) Lines[i]->Desapair();
}

TouchPoint& PointerInput::Marker(size_t index) {
    while (Lines.size() <= index) {
        auto& marker = engine::Instantiate(CrossPointer, &GetObject()).GetOrAdd<TouchPoint>();
        // `Lines.size()` is still the new marker's index here: with three colors, index 4 takes
        // color 4 % 3 = 1. The check for an empty list prevents a modulo by zero.
        if (!crossColors.empty()) marker.SetCrossColor(crossColors[Lines.size() % crossColors.size()]);
        Lines.emplace_back(&marker);
    }
    return *Lines[index];
}

}  // namespace VeloFramework::Cheats
