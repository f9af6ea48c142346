#include "home/tutorials/LessonGuard.h"

#include <algorithm>

#include "home/tutorials/LessonTips.h"
#include "home/tutorials/TutorialMasking.h"

bool IsLessonHoldingInput() {
    if (TutorialMasking::instance && TutorialMasking::instance->IsShowing()) return true;
    return std::ranges::any_of(engine::FindComponents<LessonTips>(), &LessonTips::IsBusy);
}
