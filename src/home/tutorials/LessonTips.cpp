/*
 * Carries a tip from its schedule to its end for the lessons that derive from it: the busy flag
 * goes up with the schedule and comes down in End, which also hides the canvas. The input lock is
 * the transition's own loading flag, so a lesson and a transition share one switch.
 */
#include "home/tutorials/LessonTips.h"

#include <fmt/format.h>

#include "home/tutorials/TutorialMasking.h"
#include "shell/hub/GameManager.h"
#include "shell/navigation/IconTransition.h"
#include "shell/save/SaveManager.h"

void LessonTips::ShowTooltip(int index) {
    // An index outside the list, such as -1, matches no panel and so hides them all.
    for (int i = 0; i < std::ssize(tooltip); ++i)
        if (tooltip[size_t(i)]) tooltip[size_t(i)]->SetActive(i == index);
}

void LessonTips::HideCanvas() {
    if (canvas) canvas->SetActive(false);
}

void LessonTips::ShowCanvas(int tooltipIndex) {
    if (canvas) canvas->SetActive(true);
    ShowTooltip(tooltipIndex);
}

void LessonTips::ScheduleTip(std::function<void()> tip) {
    // Raised before the wait starts, so IsLessonHoldingInput is already true during the delay.
    isBusy_ = true;
    Animate().Call(kTipDelay, std::move(tip));
}

void LessonTips::Finish() {
    End();
    ReleaseInputLock();
}

void LessonTips::End() {
    isBusy_ = false;
    HideCanvas();
}

TutorialMasking* LessonTips::Spotlight() { return TutorialMasking::instance.Get(); }

void LessonTips::SendStep(std::string_view eventName, int step) {
    if (GameManager::instance)
        GameManager::instance->SendAnalyticEvent("tutorial", std::string(eventName), fmt::format("step:{}", step));
}

void LessonTips::Store(bool& flag) {
    if (std::exchange(flag, true)) return;
    SaveManager::SaveGame();
}

void LessonTips::ReleaseInputLock() {
    if (IconTransition::instance) IconTransition::instance->isLoading = false;
}

void LessonTips::RaiseInputLock() {
    if (IconTransition::instance) IconTransition::instance->isLoading = true;
}
