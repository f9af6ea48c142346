#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

class StickerPack;

/// The pack's tear strip: a sideways drag tears it from 0 to 1, showing the flipbook frame of that progress, and
/// opens the pack once it is torn through. Let go early, it springs back.
class DragValueController : public engine::Component, public ui::PressHandler, public ui::DragHandler {
public:
    static constexpr float kOpenAt = 0.999f;

    engine::Ref<StickerPack> stickerPack;
    float dragValue = 0;
    /// The sideways distance of a whole tear.
    float dragSensitivity = 300;
    float resetLerpSpeed = 8;
    /// The frames of the tearing strip, untorn first.
    std::vector<engine::Ref<ui::RectTransform>> cutSprite;
    engine::Ref<engine::AudioSource> tearCardSound;

    engine::Vec2 startPointerPos{};
    bool isDragging = false, cutCompleted = false;
    float lastDragValue = 0, lastTearValue = 0;

    /// Untorn again, for a new pack.
    void ResetValue();

    void OnPointerDown(const ui::PointerEvent& event) override;
    void OnDrag(const ui::PointerEvent& event) override;
    void OnPointerUp(const ui::PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

private:
    void Awake() override { UpdateCutSprites(); }
    void Update() override;

    void UpdateCutSprites();
    void StepTearSound(float value);
    void StopTearSound();
};
