/*
 * Turns a value and a handle size, both kept from 0 to 1, into the handle's anchors on its track.
 * A press records where the finger holds the handle. Drags then solve for the value that keeps it
 * there.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

namespace ui {

void Scrollbar::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    PlaceHandle();
}

void Scrollbar::SetHandleSize(float size) {
    handleSize_ = std::clamp(size, 0.0f, 1.0f);
    PlaceHandle();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!CanSlide()) return;
    grip_ = AlongTrack(event.position) - value_ * (1 - handleSize_);
    // With size 0.2 and value 0.5 the handle spans 0.4 to 0.6: a press at 0.45 keeps a grip of
    // 0.05 and nothing jumps, while one at 0.9 centres the handle there.
    if (grip_ >= 0 && grip_ <= handleSize_) return;
    grip_ = handleSize_ / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (CanSlide()) SetValue((AlongTrack(event.position) - grip_) / (1 - handleSize_));
}

// Guards the divisions by the track's size and by 1 - handleSize_, and AlongTrack's use of the
// handle.
bool Scrollbar::CanSlide() const {
    const RectTransform* track = handleRect ? handleRect->ParentRect() : nullptr;
    return track && track->Size()[axis] > 0 && handleSize_ < 1 && IsInteractable();
}

float Scrollbar::AlongTrack(Vec2 screenPoint) const {
    const RectTransform& track = *handleRect->ParentRect();
    return (track.ScreenToLocal(screenPoint) - track.LocalRect().min)[axis] / track.Size()[axis];
}

void Scrollbar::PlaceHandle() {
    if (!handleRect) return;
    Vec2 min{0, 0}, max{1, 1};
    min[axis] = value_ * (1 - handleSize_);
    max[axis] = min[axis] + handleSize_;
    handleRect->SetAnchors(min, max);
}

}  // namespace ui
