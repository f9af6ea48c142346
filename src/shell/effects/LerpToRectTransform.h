#pragma once

#include "engine/ui/RectTransform.h"

/// Flies its object toward a rectangle, ever more slowly, and switches it off once it is near.
class LerpToRectTransform : public engine::Component {
public:
    engine::Ref<ui::RectTransform> targetRectTransform;
    float lerpSpeed = 3;

private:
    void Update() override;
};
