#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class TutorialMasking;

/// What the tip components of the lessons share: a tooltip layer, one tooltip panel for each step, the short wait
/// before a tip, and the saving of their flags. A tip that is waiting to show holds the back key as one that shows.
class LessonTips : public engine::Component {
public:
    /// How long a tip waits after its entry, so that the screen under it has settled.
    static constexpr float kTipDelay = 0.25f;

    engine::Ref<engine::Object> canvas;
    std::vector<engine::Ref<engine::Object>> tooltip;

    /// Shows the panel at `index` and hides every other.
    void ShowTooltip(int index);
    /// A tip is on its way or showing.
    bool IsBusy() const { return isBusy_; }

protected:
    void Start() override { HideCanvas(); }

    void HideCanvas();
    void ShowCanvas(int tooltipIndex);
    /// Runs `tip` after the delay, unless this component's object goes first.
    void ScheduleTip(std::function<void()> tip);
    /// The lesson has ended, or could not begin: the input is the player's again.
    void Finish();
    /// As `Finish`, for a lesson that never took the input lock: the lock may be a transition's.
    void End();
    /// Marks the lesson busy for the back key while a step waits on something other than the delay.
    void Hold() { isBusy_ = true; }

    static TutorialMasking* Spotlight();
    static void SendStep(std::string_view eventName, int step);
    /// Sets the flag and saves, unless it was set already.
    static void Store(bool& flag);
    static void ReleaseInputLock();
    static void RaiseInputLock();

private:
    bool isBusy_ = false;
};
