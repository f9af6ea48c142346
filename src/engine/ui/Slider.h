#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace ui {

/// A value picked by sliding a handle from left to right.
class Slider : public Selectable, public DragHandler {
public:
    /// The slider sets their horizontal anchors, so each one's parent is the track it runs on. Both are optional.
    engine::Ref<RectTransform> fillRect, handleRect;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    engine::Event<float> onValueChanged;

    Slider() { pressedScale = 1; }

    float Value() const { return value_; }
    float NormalizedValue() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { SlideTo(event.position); }
    bool UsesDragThreshold() const override { return false; }

protected:
    void Awake() override { SetValueWithoutNotify(value_); }

private:
    void SlideTo(Vec2 screenPoint);

    float value_ = 0;
};

}  // namespace ui
