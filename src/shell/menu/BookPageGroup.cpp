/*
 * Fills a level's page from its name, picture, record and progress ratio; the ratio drives the
 * percentage and the bar, and also decides whether the page can be pressed and how its stars
 * appear.
 */
#include "shell/menu/BookPageGroup.h"

#include "shell/menu/BookProgress.h"
#include "shell/menu/ModeStars.h"
#include "shell/text/LocalisationController.h"

void BookPageGroup::Setup(const SaveManager::LevelData* record, std::string_view name, engine::Sprite icon,
                          float ratio) {
    LocalisationController::Apply(nameTMP->SetText(name));
    page->SetSprite(std::move(icon));
    percentageTMP->SetText(PercentText(ratio));
    fill->fillAmount = ratio;

    // An exact comparison works for ratios from `ProgressRatio`: 12 of 12 pieces divide to exactly
    // 1, and larger counts are clamped to it.
    const bool isFurnished = ratio == 1;
    button->interactable = isFurnished || debug;
    ModeStars{*storyModeStar, *timeTrialModeStar, *searchModeStar}.Show(isFurnished, record, starList);
}
