/*
 * Turns wheel notches into a two-finger pinch. A turn only adds to the pending change of gap; each
 * frame's advance then plays a share of it, first as two touches down and afterwards as moves. A
 * gap of 0 marks the fingers as up.
 */
#include "platform/desktop/window/WheelPinch.h"

namespace platform {
namespace {

// Gaps are in screen widths.
constexpr float kFirstGap = 0.3f, kSmallestGap = 0.08f, kLargestGap = 0.8f, kGapPerNotch = 0.08f;
constexpr float kNegligibleGap = 0.002f;
constexpr float kShareEachFrame = 0.3f;
constexpr int kFramesBeforeLifting = 6;

}  // namespace

void WheelPinch::Turn(float notches, engine::Vec2 pointer) {
    // The middle stays put while the fingers are down, even if the pointer moves on.
    if (gap_ == 0) center_ = pointer;
    pending_ += notches * kGapPerNotch;
}

void WheelPinch::Advance(float screenWidth) {
    if (std::abs(pending_) < kNegligibleGap) {
        if (gap_ != 0 && ++restingFrames_ > kFramesBeforeLifting) Stop();
        return;
    }
    restingFrames_ = 0;
    if (gap_ == 0) {
        gap_ = kFirstGap;
        for (int finger : {0, 1}) input_.ReportTouchDown(finger, FingerPosition(finger, screenWidth));
        return;
    }
    // One notch from rest: the fingers land 0.3 apart with 0.08 pending, and the next frame moves
    // them to 0.324 and leaves 0.056.
    const float gap = std::clamp(gap_ + pending_ * kShareEachFrame, kSmallestGap, kLargestGap);
    if (gap == gap_) return Lift();  // out of reach: the next frame takes a new grip
    pending_ -= gap - gap_;
    gap_ = gap;
    for (int finger : {0, 1}) input_.ReportTouchMove(finger, FingerPosition(finger, screenWidth));
}

void WheelPinch::Stop() {
    Lift();
    pending_ = 0;
}

void WheelPinch::Lift() {
    if (gap_ != 0) input_.CancelTouches();
    gap_ = 0;
}

engine::Vec2 WheelPinch::FingerPosition(int finger, float screenWidth) const {
    // Half the first gap: on a screen 1000 wide the middle stays between 150 and 850, so both
    // fingers land on the screen.
    const float margin = kFirstGap / 2 * screenWidth;
    const float middle = std::clamp(center_.x, margin, screenWidth - margin);
    return {middle + (float(finger) - 0.5f) * gap_ * screenWidth, center_.y};
}

}  // namespace platform
