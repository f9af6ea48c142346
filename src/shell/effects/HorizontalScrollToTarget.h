#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"

/// Glides a horizontal scroll view until one of its items is in the middle. The content's pivot is at its left end.
class HorizontalScrollToTarget : public engine::Component {
public:
    engine::Ref<ui::ScrollView> scrollRect;
    engine::Ref<ui::Scrollbar> horizontalScrollbar;
    float scrollDuration = 0.25f;

    void ScrollTo(const ui::RectTransform& target);

private:
    engine::Routine SmoothScroll(float targetValue);
    /// Through the scrollbar, or the view itself when it has none.
    float Position() const;
    void SetPosition(float value) const;
};
