#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "home/tutorials/LessonTips.h"

/// The lesson of the main menu, once the first level is done: it points at the energy, then at the Play button, and
/// the press on Play enters the book's current level. Its caller raises the input lock, which it always releases.
class TutorialMainUI : public LessonTips {
public:
    static inline engine::Ref<TutorialMainUI> instance;

    engine::Ref<ui::RectTransform> energyUI, playUI;
    engine::Sprite energyUISprite, playUISprite;

    void Setup();

private:
    void Awake() override { instance = this; }

    void ShowEnergyTip();
    void ShowPlayTip();
    void Complete();
};
