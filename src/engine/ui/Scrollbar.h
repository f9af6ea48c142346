#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace ui {

/// A value from 0 (left or bottom) to 1 with a handle that shows how much is in view.
/// One without a handle or a graphic is still a way to set its scroll view's position.
class Scrollbar : public Selectable, public DragHandler {
public:
    Axis axis = kHorizontal;
    /// The bar sets its anchors, so its parent is the track.
    engine::Ref<RectTransform> handleRect;
    engine::Event<float> onValueChanged;

    Scrollbar() { pressedScale = 1; }

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The share of the track that the handle covers.
    float HandleSize() const { return handleSize_; }
    void SetHandleSize(float size);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

protected:
    void Awake() override { PlaceHandle(); }

private:
    bool CanSlide() const;
    float AlongTrack(Vec2 screenPoint) const;
    void PlaceHandle();

    float value_ = 0, handleSize_ = 0.2f;
    float grip_ = 0;  // from the handle's start to the finger, as a share of the track
};

}  // namespace ui
