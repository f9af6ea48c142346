/*
 * Turns a held press into a repeating event: OnPointerDown starts the routine, and OnPointerUp
 * stops it and fires the closing event.
 */
#include "shell/pointer/DetectButtonLongPress.h"

#include "engine/core/Log.h"

namespace {

constexpr float kRepeatSeconds = 0.1f;
constexpr float kAfterReleaseSeconds = 0.1f;

}  // namespace

void DetectButtonLongPress::OnPointerDown(const ui::PointerEvent& /*event*/) {
    // A second press without a release between would otherwise leave two repetitions running.
    repetition_.Stop();
    repetition_ = StartRoutine(Repeat());
}

void DetectButtonLongPress::OnPointerUp(const ui::PointerEvent& /*event*/) {
    repetition_.Stop();
    After(kAfterReleaseSeconds, [this] { AfterLongPress(); });
}

engine::Routine DetectButtonLongPress::Repeat() {
    // With a holdTime of 1 the event fires after about 1 second, then at 1.1, 1.2 and so on.
    AWAIT(engine::WaitSeconds(holdTime));
    while (true) {
        OnLongPress();
        AWAIT(engine::WaitSeconds(kRepeatSeconds));
    }
}

void DetectButtonLongPress::TestFunc() { engine::log::Info("Long Press is working"); }
