/*
 * Scrolls until the target is centred, as far as the content's ends allow, through the scrollbar
 * if there is one.
 */
#include "shell/effects/HorizontalScrollToTarget.h"

#include "engine/scene/Time.h"
#include "engine/ui/Layout.h"

void HorizontalScrollToTarget::ScrollTo(const ui::RectTransform& target) {
    // Brings sizes and positions up to date before they are measured.
    ui::UpdateLayout();
    const float contentWidth = scrollRect->content->Width();
    const float viewWidth = scrollRect->Viewport().Width();
    // Content that fits has nowhere to scroll, and the division below would be by zero or less.
    if (contentWidth <= viewWidth) {
        SetPosition(0);
        return;
    }
    const float x = scrollRect->content->GetObject().InverseTransformPoint(target.GetObject().Position()).x;
    StopAllRoutines();
    // With a view of 400, content of 1000 and a target at 500, this gives (500 - 200) / 600 = 0.5.
    StartRoutine(SmoothScroll(engine::Clamp01((std::abs(x) - viewWidth / 2) / (contentWidth - viewWidth))));
}

engine::Routine HorizontalScrollToTarget::SmoothScroll(float targetValue) {
    const float start = Position();
    for (float elapsed = 0; elapsed < scrollDuration;) {
        // Unscaled time keeps the scroll moving while the game is paused.
        elapsed += engine::Time().unscaledDeltaTime;
        SetPosition(engine::Lerp(start, targetValue, engine::Clamp01(elapsed / scrollDuration)));
        AWAIT(engine::NextFrame());
    }
    // A duration of 0 skips the loop and jumps straight here.
    SetPosition(targetValue);
}

float HorizontalScrollToTarget::Position() const {
    return horizontalScrollbar ? horizontalScrollbar->Value() : scrollRect->NormalizedPosition(ui::kHorizontal);
}

void HorizontalScrollToTarget::SetPosition(float value) const {
    if (horizontalScrollbar) return horizontalScrollbar->SetValue(value);
    scrollRect->SetNormalizedPosition(ui::kHorizontal, value);
}
