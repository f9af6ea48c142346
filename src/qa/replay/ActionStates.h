/*
 * Declares the handlers behind the action words of a macro and the function that builds the table
 * of them. They declare no fields of their own: what must last from one line to the next is kept
 * in the ReadReplayInputs given to Handle.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "qa/replay/ReadReplayInputs.h"

namespace Velomark::VeloFramework::ReplayInputsSystem {

// The handlers of the action words, registered under the word.
class ResolutionState : public IActionState {
public:
    void Handle(ReadReplayInputs& controller) override;
};
// Handle returns at once; the pause runs as a task started on the controller.
class WaitState : public IActionState {
public:
    void Handle(ReadReplayInputs& controller) override;
};
class TapState : public IActionState {
public:
    void Handle(ReadReplayInputs& controller) override;
};
class SwipeState : public IActionState {
public:
    void Handle(ReadReplayInputs& controller) override;
};
class PinchState : public IActionState {
public:
    void Handle(ReadReplayInputs& controller) override;
};
class FieldState : public IActionState {
public:
    void Handle(ReadReplayInputs& controller) override;
};
// Handles the marker by having the controller build its loop table.
class WhileState : public IActionState {
public:
    void Handle(ReadReplayInputs& controller) override;
};
class EndState : public IActionState {
public:
    void Handle(ReadReplayInputs& controller) override;
};

/// One of each, under its action word.
std::map<std::string, std::unique_ptr<IActionState>, std::less<>> ActionStates();

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
