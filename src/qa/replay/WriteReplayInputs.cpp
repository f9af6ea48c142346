/*
 * Turns live touches into macro text, polled once a frame while recording is on. Starting waits,
 * clears the old state and only then sets the two flags that Update needs; stopping clears them
 * but keeps the text. Update runs the clocks and hands each touch to the one-finger or the
 * two-finger check. These keep a gesture's start and, at its end, write a wait line and a gesture
 * line through Write.
 */
#include "qa/replay/WriteReplayInputs.h"

#include <cmath>

#include "engine/ports/Device.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "qa/cheats/QaNotices.h"
#include "qa/cheats/VariableStore.h"
#include "qa/replay/MacroText.h"
#include "qa/replay/SaveReplayInputs.h"
#include "qa/replay/VirtualTouch.h"

namespace Velomark::VeloFramework::ReplayInputsSystem {
namespace {

using engine::TouchPhase;
using ::VeloFramework::Cheats::ShowLongToast;

/// Moves are judged by the change of distance from the screen's origin, not by the way travelled.
float RadialChange(engine::Vec2 from, engine::Vec2 to) { return std::abs(glm::length(to) - glm::length(from)); }

}  // namespace

void WriteReplayInputs::StartRecording() {
    ShowLongToast("Recording starts in 1 second...");
    StartRoutine(BeginAfterNotice());
}

engine::Routine WriteReplayInputs::BeginAfterNotice() {
    AWAIT(engine::WaitSeconds(kStartDelaySeconds));
    sb.clear();
    if (SaveReplayInputs::Instance) {
        SaveReplayInputs::Instance->ClearReplayMacro();
        SaveReplayInputs::Instance->creationTime = ::VeloFramework::Cheats::VariableStore::CurrentTime();
    }
    // Zeroed after the notice, so the first wait line counts from the real start of the recording.
    actualTime = 0;
    trackedFinger_.reset();
    pinchTracked_ = false;
    isWriting = IsWriteAllowed = true;
}

void WriteReplayInputs::StopRecording() {
    ShowLongToast("Recording has being stopped");
    isWriting = IsWriteAllowed = false;
    actualTime = timer = 0;
}

// A timer of 125.7 gives 2 minutes and 5 seconds, shown as "2:05".
std::string WriteReplayInputs::GetActualTimer() const {
    const int minutes = int(std::floor(timer / 60));
    const int seconds = int(std::floor(timer - 60 * float(minutes)));
    return fmt::format("{}:{:02}", minutes, seconds);
}

void WriteReplayInputs::Update() {
    // While either flag is off, both clocks stand still and tracked gestures are forgotten, so a
    // finger already down when recording resumes writes nothing on release.
    if (!isWriting || !IsWriteAllowed) {
        trackedFinger_.reset();
        pinchTracked_ = false;
        return;
    }
    timer += engine::Time().deltaTime;
    actualTime += engine::Time().deltaTime;
    if (engine::Input().TouchCount() > 2) pinchTracked_ = false;  // more fingers make no pinch
    for (const engine::Touch& touch : engine::Input().Touches()) {
        // The resolution line goes in with the first touch, ahead of any gesture line.
        if (sb.empty()) {
            const engine::Resolution resolution = engine::ThisDevice().CurrentResolution();
            Write(MacroText::ResolutionLine(engine::Screen().width, engine::Screen().height, resolution.refreshRate));
        }
        if (engine::Input().TouchCount() == 2) CheckTwoFingers(touch);
        if (engine::Input().TouchCount() == 1) CheckOneFinger(touch);
    }
}

void WriteReplayInputs::CheckTwoFingers(const engine::Touch& touch) {
    const auto touches = engine::Input().Touches();
    // The second finger's landing sets both starts, so the first finger counts from where it is
    // now, not from where it first touched.
    if (touch.phase == TouchPhase::Began) {
        isPinch = false;
        pinchTracked_ = true;
        touchZeroStartPos = touches[0].position;
        touchOneStartPos = touches[1].position;
    } else if (touch.phase == TouchPhase::Ended && pinchTracked_) {
        touchZeroEndPos = touches[0].position;
        touchOneEndPos = touches[1].position;
        // Both fingers must pass the threshold. isPinch stops a second line when both fingers lift
        // in the same frame.
        if (RadialChange(touchZeroStartPos, touchZeroEndPos) > kPinchDistance &&
            RadialChange(touchOneStartPos, touchOneEndPos) > kPinchDistance && !isPinch) {
            Write(MacroText::WaitLine(actualTime));
            Write(MacroText::PinchLine(touchZeroStartPos, touchZeroEndPos, touchOneStartPos, touchOneEndPos));
            actualTime = 0;
            isPinch = true;
        }
    }
}

void WriteReplayInputs::CheckOneFinger(const engine::Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        startTouchPosition = touch.position;
        trackedFinger_ = touch.fingerId;
        return;
    }
    if (touch.phase != TouchPhase::Ended || trackedFinger_ != touch.fingerId) return;
    trackedFinger_.reset();
    endTouchPosition = touch.position;
    // From (300, 400) to (330, 440) the distance grows from 500 to 550; a change of 50 is not
    // above the limit, so this is a tap.
    if (RadialChange(startTouchPosition, endTouchPosition) > kSwipeDistance) {
        Write(MacroText::WaitLine(actualTime));
        Write(MacroText::SwipeLine(startTouchPosition, endTouchPosition));
        actualTime = 0;
    } else {
        WriteTap();
    }
}

void WriteReplayInputs::WriteTap() {
    NoteSelectedField();
    // Waits run from the end of one gesture to the end of the next: releases at 2.4 and 3.0
    // seconds give waits of 2.4 and 0.6.
    Write(MacroText::WaitLine(actualTime));
    Write(MacroText::TapLine(endTouchPosition));
    actualTime = 0;
}

void WriteReplayInputs::NoteSelectedField() {
    ui::InputField* selected = VirtualTouch::SelectedInputField();
    // Tapping the same field again keeps the one subscription, so its text is not written twice.
    if (!selected || selected == field_.Get()) return;
    if (field_) field_->onEndEdit.Remove(this);
    field_ = selected;
    field_->onEndEdit.Add(this, [this](const std::string& text) { OnFieldEdited(text); });
}

void WriteReplayInputs::OnFieldEdited(const std::string& text) {
    // actualTime is left alone here, so the next gesture's wait still includes the time spent
    // typing.
    if (isWriting) Write(MacroText::FieldLine(text));
    if (field_) field_->onEndEdit.Remove(this);
    field_ = nullptr;
}

void WriteReplayInputs::Write(const std::string& line) {
    sb += line;
    sb += '\n';
    OnWritingInputs->Invoke(sb);
}

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
