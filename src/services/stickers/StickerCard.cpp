/*
 * Handles one card from press to throw. A press moves the pivot under the finger, so that the lean
 * turns about that point, and the release puts it back. Each drag event sets the position and
 * measures a velocity, which Update spends as a glide after the release. A drag that went far
 * enough also starts Throw, which ends by handing the card to its pack.
 */
#include "services/stickers/StickerCard.h"

#include <algorithm>

#include "engine/scene/Time.h"

using engine::Vec2;

void MovePivotInPlace(ui::RectTransform& rect, Vec2 pivot) {
    const Vec2 size = rect.Size(), scale = rect.GetObject().LocalScale(), old = rect.Pivot();
    rect.SetPivot(pivot);
    // Cancels the shift that a new pivot causes: at scale 1 and width 200, going from 0.5 to 0.75
    // adds 50 to x.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + scale * size * (pivot - old));
}

void StickerCard::Awake() {
    if (!m_RectTransform) m_RectTransform = &ui::RectOf(GetObject());
    if (!parentRect) parentRect = m_RectTransform->ParentRect();
}

void StickerCard::ShowFace(const StickerPack::Card& card) {
    if (icon) icon->SetSprite(card.icon);
    if (nameTMP) nameTMP->SetText(card.name);
}

void StickerCard::StopTakingTouches() {
    if (panel) panel->raycastTarget = false;
}

Vec2 StickerCard::InParent(Vec2 screenPoint) const {
    return parentRect ? parentRect->ScreenToLocal(screenPoint) : screenPoint;
}

void StickerCard::OnPointerDown(const ui::PointerEvent& event) {
    if (!selected || !m_RectTransform) return;
    isDragging = true;
    velocity = {};
    originalPivot = m_RectTransform->Pivot();
    const Vec2 pressed = m_RectTransform->ScreenToLocal(event.position);
    // The card's own space has its origin at the pivot; turn that into a pivot of the rectangle.
    const Vec2 local = pressed + m_RectTransform->Size() * (originalPivot - 0.5f);
    // A press 50 right of the centre of a card 200 wide gives 50 / 200 + 0.5 = 0.75. The clamp
    // keeps the pivot inside the card.
    MovePivotInPlace(*m_RectTransform, glm::clamp(local / m_RectTransform->Size() + 0.5f, 0.0f, 1.0f));
    pivotSetThisDrag = true;
    const Vec2 point = InParent(event.position);
    // Must be taken after the pivot has moved, since that changes the anchored position; an
    // earlier offset would make the card jump on the first drag.
    pointerOffset = m_RectTransform->AnchoredPosition() - point;
    lastAnchoredPos = m_RectTransform->AnchoredPosition();
    dragStartLocalPos = point;
    didDragEnough = false;
}

void StickerCard::OnDrag(const ui::PointerEvent& event) {
    if (!selected || !isDragging || !m_RectTransform) return;
    const Vec2 point = InParent(event.position);
    // Once reached, this holds until the next press, so dragging back to the start still throws
    // the card.
    if (glm::distance(point, dragStartLocalPos) >= minReleaseDragDistance) didDragEnough = true;
    const Vec2 position = point + pointerOffset;
    m_RectTransform->SetAnchoredPosition(position);
    // The lower bound on the time avoids dividing by zero.
    velocity = (position - lastAnchoredPos) / std::max(engine::Time().unscaledDeltaTime, 0.0001f);
    lastAnchoredPos = position;
    Lean(event);
    // The hidden shadow marks the first drag event. Nothing in this class hides it again, so later
    // drags of the card are silent.
    if (cardShadow && !cardShadow->ActiveSelf()) {
        cardShadow->SetActive(true);
        if (parentSystem) parentSystem->PlayCardSound();
    }
}

void StickerCard::Lean(const ui::PointerEvent& event) {
    const Vec2 moved = event.position - event.pressPosition;
    // With almost no movement the card keeps its present angle.
    if (glm::dot(moved, moved) < 0.01f) return;
    // Sideways travel is used directly as the angle with its sign turned: 30 to the right aims at
    // -30, and anything past 45 stays at 45.
    const float target = -std::clamp(moved.x, -maxRotate, maxRotate);
    currentAngle += (target - currentAngle) * std::clamp(engine::Time().unscaledDeltaTime * kLeanRate, 0.0f, 1.0f);
    GetObject().SetLocalRotation(currentAngle);
}

void StickerCard::OnPointerUp(const ui::PointerEvent&) {
    if (!selected || !isDragging) return;
    isDragging = false;
    if (pivotSetThisDrag && m_RectTransform) MovePivotInPlace(*m_RectTransform, originalPivot);
    pivotSetThisDrag = false;
    if (didDragEnough) Throw();
}

void StickerCard::Throw() {
    engine::CancelTweens(GetObject());
    // Only the scale is animated, which leaves Update free to keep the card gliding.
    Animate()
        .Value(1, kThrownScale, kThrowSeconds, [this](float scale) { GetObject().SetLocalScale(scale); })
        .SetEase(engine::Ease::OutSine)
        .OnComplete([this] {
            GetObject().SetLocalScale(1);
            GetObject().SetLocalRotation(0);
            currentAngle = 0;
            // Has to come last, because the pack destroys this card in the call.
            if (parentSystem) parentSystem->OnCardPickedAndReleased(this);
        });
}

void StickerCard::Update() {
    if (isDragging || !m_RectTransform) return;
    if (glm::length(velocity) <= stopVelocity) {
        velocity = {};
        return;
    }
    const float step = engine::Time().deltaTime;
    m_RectTransform->SetAnchoredPosition(m_RectTransform->AnchoredPosition() + velocity * step);
    // The clamp stops a long frame from reversing the glide. With the default damping, a step of
    // 1/60 second removes about 13 percent of the speed.
    velocity += (Vec2{} - velocity) * std::clamp(step * inertiaDamping, 0.0f, 1.0f);
}
