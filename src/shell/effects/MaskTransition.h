#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

/// An iris that closes over the screen and opens again, with a label that fades in while it is shut.
class MaskTransition : public engine::Component {
public:
    engine::Ref<ui::CanvasGroup> maskCG;
    engine::Ref<engine::Object> maskObject;
    engine::Ref<ui::RectTransform> maskTransform;
    engine::Ref<ui::Text> sloadingText;

    /// Closes the iris; `action` runs a second after it is shut.
    void MaskTransitionIn(engine::Action action = {});
    void MaskTransitionOut(bool hideObject, engine::Action action = {});

private:
    void Start() override { maskCG->GetObject().SetActive(false); }

    engine::Tween& ScaleMask(float from, float to);
    void FadeLabel(float from, float to);
};
