/*
 * Turns the pointer's position into a target lean and eases the drawn lean toward it. The pointer
 * handlers only store the position and the target; Update does the easing and Apply draws the
 * result as a scale.
 */
#include "services/stickers/CardTiltUI.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"

using engine::Vec2;

void CardTiltUI::Awake() {
    if (!cardRect) cardRect = &ui::RectOf(GetObject());
    restScale_ = cardRect->GetObject().LocalScale();
    targetRotation = currentRotation = originalRotation;
}

void CardTiltUI::OnPointerDown(const ui::PointerEvent& event) {
    isDragging = true;
    lastPointerPosition = event.position;
    UpdateTarget();
}

void CardTiltUI::OnDrag(const ui::PointerEvent& event) {
    lastPointerPosition = event.position;
    UpdateTarget();
}

void CardTiltUI::OnPointerUp(const ui::PointerEvent&) {
    isDragging = false;
    if (resetOnRelease) targetRotation = originalRotation;
}

void CardTiltUI::UpdateTarget() {
    if (!cardRect) return;
    const Vec2 away = lastPointerPosition - cardRect->WorldToScreen(cardRect->GetObject().Position());
    const float distance = glm::length(away);
    // So close to the card's position the direction means little, and at zero the division below
    // would fail.
    if (distance < 1) {
        targetRotation = originalRotation;
        return;
    }
    // Distance does not matter, only direction: by default the reach is 30 * 0.4 = 12 degrees, so
    // a pointer straight to the right gives {0, -12}.
    const float reach = maxTiltAngle * tiltAmount;
    targetRotation = {-(away.y / distance) * reach, -(away.x / distance) * reach};
}

void CardTiltUI::Update() {
    // Repeated each frame so that the lean stays right if the card moves under a still finger.
    if (isDragging) UpdateTarget();
    const float rate = isDragging ? tiltLerpSpeed : resetLerpSpeed;
    currentRotation += (targetRotation - currentRotation) * std::min(rate * engine::Time().unscaledDeltaTime, 1.0f);
    Apply();
}

void CardTiltUI::Apply() {
    if (!cardRect) return;
    const Vec2 radians = glm::radians(currentRotation);
    // The cosine drops the sign, so opposite leans look alike; 12 degrees narrows the card to
    // about 0.98.
    cardRect->GetObject().SetLocalScale(restScale_ * Vec2{std::cos(radians.y), std::cos(radians.x)});
}
