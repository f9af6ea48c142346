#pragma once

#include "engine/ui/Element.h"

namespace ui {

/// Fades a whole branch, locks its controls or lets touches pass through it.
class CanvasGroup : public Element {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    void Style(Painter& painter) const override;
    bool AdmitsRaycast(Vec2) const override { return blocksRaycasts; }
};

}  // namespace ui
