/*
 * Combines three signals, the spotlight, the town gates and the busy flags of the tip components,
 * and the first yes ends the search.
 */
#include "home/tutorials/LessonGuard.h"

#include <algorithm>

#include "home/tutorials/LessonTips.h"
#include "home/tutorials/TutorialMasking.h"
#include "home/tutorials/TutorialTownUI.h"

bool IsLessonHoldingInput() {
    if (TutorialMasking::instance && TutorialMasking::instance->IsShowing()) return true;
    if (TutorialTownUI::IsAnyGateRaised()) return true;
    return std::ranges::any_of(engine::FindComponents<LessonTips>(), &LessonTips::IsBusy);
}
