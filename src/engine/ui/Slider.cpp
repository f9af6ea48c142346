/*
 * Maps a finger's place on a track to a value, and the value back to horizontal anchors. Touches
 * and code both end in SetValueWithoutNotify, which rounds, clamps and places. Listeners of
 * SetValue hear only of real changes.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace ui {

float Slider::NormalizedValue() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0; }

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // Clamps after rounding, so fractional limits hold too: with a maximum of 4.6, 4.6 rounds to 5
    // and ends at 4.6.
    value_ = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
    const float at = NormalizedValue();
    if (fillRect) fillRect->SetAnchors({0, fillRect->AnchorMin().y}, {at, fillRect->AnchorMax().y});
    if (handleRect) handleRect->SetAnchors({at, handleRect->AnchorMin().y}, {at, handleRect->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    SlideTo(event.position);
}

void Slider::SlideTo(Vec2 screenPoint) {
    const auto& mover = handleRect ? handleRect : fillRect;
    const RectTransform* track = mover ? mover->ParentRect() : &Rectangle();
    if (!IsInteractable() || !track || track->Width() <= 0) return;
    const float along = (track->ScreenToLocal(screenPoint).x - track->LocalRect().min.x) / track->Width();
    // A finger beyond the track is fine: along 1.2 on a range of 0 to 10 gives 12, which SetValue
    // stores as 10.
    SetValue(std::lerp(minValue, maxValue, along));
}

}  // namespace ui
