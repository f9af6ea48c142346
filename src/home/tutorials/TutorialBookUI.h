#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "home/tutorials/LessonTips.h"

/// The lesson of the book menu, once the first book is done: it points at the first book, opens it, and points at
/// its first level page, whose press opens the selector of the replay modes. It holds the input lock until its end.
class TutorialBookUI : public LessonTips {
public:
    static constexpr float kPageTipDelay = 0.8f;

    static inline engine::Ref<TutorialBookUI> instance;

    engine::Ref<ui::RectTransform> bookUI;
    engine::Sprite bookSprite;

    void Setup();

private:
    void Awake() override { instance = this; }

    void ShowBookTip();
    void OpenBook();
    engine::Routine WaitForPages();
    void ShowPageTip();
    void Complete();
};
