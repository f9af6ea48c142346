/*
 * Keeps the tear's progress between 0 and 1, raised or lowered by drags and eased back to 0 by
 * Update while no finger holds the strip. Each change goes through UpdateCutSprites, which picks
 * the visible frame and also decides when to open the pack.
 */
#include "services/stickers/DragValueController.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"
#include "services/stickers/StickerPack.h"

using engine::Vec2;

void DragValueController::ResetValue() {
    dragValue = 0;
    UpdateCutSprites();
}

void DragValueController::OnPointerDown(const ui::PointerEvent& event) {
    // Allows one opening for this press; once set, the flag stops later calls from opening the
    // pack again while the strip stays torn.
    cutCompleted = false;
    isDragging = true;
    lastDragValue = dragValue;
    startPointerPos = event.position;
    StopTearSound();
}

void DragValueController::OnDrag(const ui::PointerEvent& event) {
    if (!isDragging) return;
    dragValue = std::clamp(dragValue + (event.position.x - startPointerPos.x) / dragSensitivity, 0.0f, 1.0f);
    // The start follows the pointer, so each event adds only its own step: 30 units at the default
    // sensitivity add 0.1.
    startPointerPos = event.position;
    // The small margin keeps a resting or backward drag silent.
    if (dragValue > lastDragValue + 0.0005f)
        StepTearSound(dragValue);
    else
        StopTearSound();
    lastDragValue = dragValue;
    UpdateCutSprites();
}

void DragValueController::OnPointerUp(const ui::PointerEvent&) {
    isDragging = false;
    StopTearSound();
}

void DragValueController::Update() {
    if (isDragging) return;
    dragValue += (0 - dragValue) * std::clamp(engine::Time().unscaledDeltaTime * resetLerpSpeed, 0.0f, 1.0f);
    UpdateCutSprites();
}

void DragValueController::UpdateCutSprites() {
    const int frames = int(cutSprite.size());
    if (frames > 0) {
        // Rounds down: with 11 frames, 0.55 gives 5.5 and shows frame 5, and the last frame needs
        // a full 1.
        const int shown = std::clamp(int(std::floor(dragValue * float(frames - 1))), 0, frames - 1);
        for (int i = 0; i < frames; ++i)
            if (cutSprite[size_t(i)]) cutSprite[size_t(i)]->GetObject().SetActive(i == shown);
    }
    if (!cutCompleted && dragValue >= kOpenAt) {
        cutCompleted = true;
        if (stickerPack) stickerPack->OpenPack();
    }
}

void DragValueController::StepTearSound(float value) {
    if (!tearCardSound || tearCardSound->clip.Length() <= 0) return;
    // Louder for faster tearing: a step of 0.02 gives half volume, and 0.04 or more gives full.
    tearCardSound->volume = std::clamp(std::max(value - lastTearValue, 0.0f) * 25, 0.0f, 1.0f);
    if (!tearCardSound->IsPlaying()) tearCardSound->Play();
    lastTearValue = value;
    if (value >= 1) StopTearSound();
}

void DragValueController::StopTearSound() {
    if (tearCardSound && tearCardSound->IsPlaying()) tearCardSound->Stop();
    lastTearValue = 0;
}
