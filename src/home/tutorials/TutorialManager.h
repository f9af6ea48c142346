#pragma once

#include "engine/ui/RectTransform.h"

/// A registered holder of the lessons' two "next" areas, kept for the scenes that name them; nothing reads them.
class TutorialManager : public engine::Component {
public:
    static inline engine::Ref<TutorialManager> instance;

    engine::Ref<ui::RectTransform> worldNextButton, uiNextButton;

private:
    void Awake() override { instance = this; }
};
