#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"
#include "services/stickers/StickerPack.h"

/// One card of the pack. Only the selected card, the top one, takes a drag: it follows the finger from where it was
/// caught, leans with the drag, and, dragged far enough, is thrown: it glides on while it shrinks away, and then
/// reports itself to the pack. A short drag leaves it where it was dropped.
class StickerCard : public engine::Component, public ui::PressHandler, public ui::DragHandler {
public:
    static constexpr float maxRotate = 45;
    static constexpr float kLeanRate = 20;
    static constexpr float kThrowSeconds = 0.1f, kThrownScale = 0.1f;

    engine::Ref<StickerPack> parentSystem;
    engine::Ref<ui::RectTransform> m_RectTransform;
    /// The space in which the card is dragged.
    engine::Ref<ui::RectTransform> parentRect;
    engine::Ref<engine::Object> cardShadow;
    engine::Ref<ui::Image> panel, icon;
    engine::Ref<ui::Text> nameTMP;
    float inertiaDamping = 8;
    float stopVelocity = 5;
    float minReleaseDragDistance = 0.5f;

    bool selected = false;
    bool isDragging = false, didDragEnough = false, pivotSetThisDrag = false;
    engine::Vec2 pointerOffset{}, velocity{}, lastAnchoredPos{}, originalPivot{}, dragStartLocalPos{};
    float currentAngle = 0;

    void SetSelected(bool isSelected) { selected = isSelected; }
    void ShowFace(const StickerPack::Card& card);
    /// After the throw: the card's face lets touches through.
    void StopTakingTouches();

    void OnPointerDown(const ui::PointerEvent& event) override;
    void OnDrag(const ui::PointerEvent& event) override;
    void OnPointerUp(const ui::PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

private:
    void Awake() override;
    void Update() override;

    engine::Vec2 InParent(engine::Vec2 screenPoint) const;
    void Lean(const ui::PointerEvent& event);
    void Throw();
};

/// Sets a rectangle's pivot without moving it on the screen.
void MovePivotInPlace(ui::RectTransform& rect, engine::Vec2 pivot);
