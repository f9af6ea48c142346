/*
 * Carries out the lines of a macro, one handler to each action word. A handler takes what it needs
 * from the words in controller.macroArrayToActions, acts, and then hands control back through
 * ReadLineOrLoop: Resolution, Tap, Field, While and End do so before Handle returns, while Wait,
 * Swipe and Pinch leave it to a continuation that runs later. The size saved by Resolution is
 * shared state, which the handlers with screen points pass on with their words.
 */
#include "qa/replay/ActionStates.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/ports/Device.h"
#include "engine/scene/Application.h"
#include "engine/scene/Screen.h"
#include "qa/replay/MacroText.h"
#include "qa/replay/ReplayUtils.h"
#include "qa/replay/VirtualTouch.h"

namespace Velomark::VeloFramework::ReplayInputsSystem {
namespace {

// Both fingers of a pinch use this one length too, so that they move over the same time.
constexpr float kDragSeconds = 1;
constexpr int kLargestScreenPixels = 8192;
/// A macro comes from a server: a wait longer than this, or one that is no number, is not what anyone recorded.
constexpr float kLongestWaitSeconds = 3600;

/// A continuation that lives no longer than the player.
std::function<void()> Continue(ReadReplayInputs& controller) {
    // The reference is tested again when the continuation runs, since a wait or a drag may outlast
    // the player.
    const engine::Ref<ReadReplayInputs> player = &controller;
    return [player] {
        if (player) player->ReadLineOrLoop();
    };
}

// The pause is given in whole milliseconds: 1500 waits 1.5 seconds.
engine::Routine WaitThenContinue(int milliseconds, std::function<void()> continuation) {
    AWAIT(engine::WaitSeconds(float(milliseconds) / 1000));
    continuation();
}

// Compares the sizes as reduced fractions, free of rounding: 1920 by 1080 and 1280 by 720 both
// reduce to 16 by 9. Orientation counts, so 1080 by 1920 is a different aspect.
bool SameAspect(int width, int height, int otherWidth, int otherHeight) {
    const int divisor = std::gcd(width, height), otherDivisor = std::gcd(otherWidth, otherHeight);
    // The divisor is zero just when both sides are zero, and dividing by it must be avoided.
    if (divisor == 0 || otherDivisor == 0) return false;
    return width / divisor == otherWidth / otherDivisor && height / divisor == otherHeight / otherDivisor;
}

}  // namespace

void ResolutionState::Handle(ReadReplayInputs& controller) {
    const auto& words = controller.macroArrayToActions;
    // In "Resolution 1920 x 1080 @ 60Hz" the words 1 and 3 are the numbers and word 2 is the "x".
    // Both are saved before the range check, so later points are scaled by them even when the
    // screen is left as it is.
    controller.widthSaved = MacroText::IntegerAt(words, 1);
    controller.heightSaved = MacroText::IntegerAt(words, 3);
    // A macro comes from a server: a screen that no device has is not asked for, and its points are stretched.
    const auto isScreenSize = [](int pixels) { return pixels > 0 && pixels <= kLargestScreenPixels; };
    engine::Device* device = engine::App().FindPort<engine::Device>();
    if (device && isScreenSize(controller.widthSaved) && isScreenSize(controller.heightSaved) &&
        !SameAspect(controller.widthSaved, controller.heightSaved, engine::Screen().width, engine::Screen().height))
        device->SetResolution(controller.widthSaved, controller.heightSaved, true);
    controller.NextLine();
    controller.ReadLineOrLoop();
}

void WaitState::Handle(ReadReplayInputs& controller) {
    const float seconds = ReplayUtils::GetFloatTime(controller.macroArrayToActions);
    // NaN is caught first because clamp would let it through and its conversion to int is
    // undefined. A negative wait becomes 0, and the upper limit gives 3,600,000 milliseconds,
    // which fits an int.
    const int milliseconds = int(std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0f, kLongestWaitSeconds) * 1000);
    // The position moves on before the task starts, so the continuation finds the following line.
    controller.NextLine();
    engine::StartTask(&controller, WaitThenContinue(milliseconds, Continue(controller)));
}

void TapState::Handle(ReadReplayInputs& controller) {
    const engine::Vec2 at = ReplayUtils::GetFirstVector2FromFile(controller.macroArrayToActions, controller.widthSaved,
                                                                 controller.heightSaved);
    // Press and release go out in the same call, both for finger 0.
    VirtualTouch::TapAt(0, at.x, at.y, true);
    VirtualTouch::TapAt(0, at.x, at.y, false);
    controller.NextLine();
    controller.ReadLineOrLoop();
}

void SwipeState::Handle(ReadReplayInputs& controller) {
    const auto& words = controller.macroArrayToActions;
    // Both points are worked out before NextLine, as words is a reference to the controller's own
    // array and not a copy.
    const engine::Vec2 from =
        ReplayUtils::GetFirstVector2FromFile(words, controller.widthSaved, controller.heightSaved);
    const engine::Vec2 to = ReplayUtils::GetSecondVector2FromFile(words, controller.widthSaved, controller.heightSaved);
    controller.NextLine();
    VirtualTouch::HoldClickOverSeconds(&controller, Continue(controller), 0, from, to, kDragSeconds);
}

void PinchState::Handle(ReadReplayInputs& controller) {
    const auto [zeroFrom, zeroTo, oneFrom, oneTo] =
        ReplayUtils::GetVector2Pinch(controller.macroArrayToActions, controller.widthSaved, controller.heightSaved);
    controller.NextLine();
    // The two drags share one count, which outlives this call inside their copied callbacks. It
    // goes from 2 to 1 to 0, and the drag that ends last resumes playback; a plain continuation on
    // each would resume it twice.
    auto remaining = std::make_shared<int>(2);
    auto both = [remaining, next = Continue(controller)] {
        if (--*remaining == 0) next();
    };
    VirtualTouch::HoldClickOverSeconds(&controller, both, 0, zeroFrom, zeroTo, kDragSeconds);
    VirtualTouch::HoldClickOverSeconds(&controller, both, 1, oneFrom, oneTo, kDragSeconds);
}

void FieldState::Handle(ReadReplayInputs& controller) {
    // With no field selected the text is dropped and playback goes on.
    if (ui::InputField* field = VirtualTouch::selectedField->Get())
        field->SetText(MacroText::FieldText(controller.macroArrayToActions));
    controller.NextLine();
    controller.ReadLineOrLoop();
}

void WhileState::Handle(ReadReplayInputs& controller) {
    controller.BuildLoopTable();
    controller.ReadLineOrLoop();
}

void EndState::Handle(ReadReplayInputs& controller) {
    // With loopTimes at 2, this line jumps back twice and is passed on the third arrival.
    if (controller.loopTimes > 0) {
        controller.index = controller.loopCursor.action;
        --controller.loopTimes;
    } else {
        controller.NextLine();
    }
    controller.ReadLineOrLoop();
}

// The keys are matched with case and must equal the words that begin the macro lines. std::less<>
// allows a lookup by string_view without building a string.
std::map<std::string, std::unique_ptr<IActionState>, std::less<>> ActionStates() {
    std::map<std::string, std::unique_ptr<IActionState>, std::less<>> states;
    states["End"] = std::make_unique<EndState>();
    states["Field"] = std::make_unique<FieldState>();
    states["Pinch"] = std::make_unique<PinchState>();
    states["Resolution"] = std::make_unique<ResolutionState>();
    states["Swipe"] = std::make_unique<SwipeState>();
    states["Tap"] = std::make_unique<TapState>();
    states["Wait"] = std::make_unique<WaitState>();
    states["While"] = std::make_unique<WhileState>();
    return states;
}

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
