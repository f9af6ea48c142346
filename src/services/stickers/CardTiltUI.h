#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

/// Leans a card-like rectangle toward the finger that holds it, and back to rest when it is let go. The lean about
/// the x and y axes is drawn as the card's foreshortening along y and x.
class CardTiltUI : public engine::Component, public ui::PressHandler, public ui::DragHandler {
public:
    engine::Ref<ui::RectTransform> cardRect;
    float maxTiltAngle = 30;
    float tiltAmount = 0.4f;
    float tiltLerpSpeed = 10;
    bool resetOnRelease = true;
    float resetLerpSpeed = 8;

    /// Degrees about x and y; the rest rotation is none.
    engine::Vec2 originalRotation{}, targetRotation{}, currentRotation{};
    bool isDragging = false;
    engine::Vec2 lastPointerPosition{};

    void OnPointerDown(const ui::PointerEvent& event) override;
    void OnDrag(const ui::PointerEvent& event) override;
    void OnPointerUp(const ui::PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

private:
    void Awake() override;
    void Update() override;

    void UpdateTarget();
    void Apply();

    engine::Vec2 restScale_{1};
};
