/*
 * Plays a macro line by line: StartReadingFile splits the text, then ReadLineOrLoop repeats Step,
 * which picks a line and has Dispatch run the handler for its first word. A handler asks for the
 * next line by calling ReadLineOrLoop again, at once or frames later. Lines come from macroToArray
 * by index until BuildLoopTable fills actionsList, and from that table afterwards. The end of the
 * macro, a blank line and a failure all go through StopReadingFile.
 */
#include "qa/replay/ReadReplayInputs.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Screen.h"
#include "qa/cheats/QaNotices.h"
#include "qa/replay/ActionStates.h"
#include "qa/replay/MacroText.h"
#include "qa/replay/SaveReplayInputs.h"

namespace Velomark::VeloFramework::ReplayInputsSystem {

using ::VeloFramework::Cheats::ShowLongToast;

ReadReplayInputs::ReadReplayInputs() { statesWithId = ActionStates(); }
ReadReplayInputs::~ReadReplayInputs() = default;

void ReadReplayInputs::StartReadingFile(const std::string& fileString) {
    ShowLongToast("Replay is playing");
    isReadAllowed = true;
    actionsList.clear();
    macroToArray = engine::Split(fileString, '\n');
    for (std::string& line : macroToArray)
        if (line.ends_with('\r')) line.pop_back();
    // Told before the first action, so that a macro that ends at once does not leave its listeners hidden.
    OnReading->Invoke(true);
    ReadLineOrLoop();
}

void ReadReplayInputs::ReadCurrentMacro() {
    // GetCurrentMacro throws on an empty macro before StartReadingFile is entered, so playback
    // state is still untouched then.
    if (SaveReplayInputs::Instance) StartReadingFile(SaveReplayInputs::Instance->GetCurrentMacro());
}

void ReadReplayInputs::StopReadingFile() {
    ShowLongToast("Replay has ended / stopped");
    OnReading->Invoke(false);
    // Rewound here because StartReadingFile leaves index alone and counts on finding it at 0.
    index = 0;
    isReadAllowed = false;
    loopCursor = {};
}

void ReadReplayInputs::ReadLineOrLoop() {
    if (!isReadAllowed) return;
    if (running_) {
        pending_ = true;  // asked from inside an action that took no time: the loop below goes on
        return;
    }
    running_ = true;
    for (int steps = 0;; ++steps) {
        // Steps 0 to 99 run in this frame and the next one waits a frame, so a macro loop of
        // instant actions cannot freeze the game.
        if (steps == kInstantActionsPerFrame) {
            StartRoutine(ResumeNextFrame());
            break;
        }
        // Cleared before the step, so that a true afterwards means this step's handler has asked
        // for more.
        pending_ = false;
        Step();
        if (!pending_ || !isReadAllowed) break;
    }
    running_ = false;
}

engine::Routine ReadReplayInputs::ResumeNextFrame() {
    AWAIT(engine::NextFrame());
    ReadLineOrLoop();
}

void ReadReplayInputs::Step() {
    try {
        if (!actionsList.empty()) {
            const std::optional<std::string> line = NextLoopAction(actionsList, loopCursor);
            if (!line) return StopReadingFile();
            return Dispatch(*line);
        }
        // Step does not advance index; NextLine does, and until it is called the same line would
        // be played again.
        if (index >= int(macroToArray.size())) return StopReadingFile();
        Dispatch(macroToArray[size_t(index)]);
    } catch (const std::exception& failure) {
        engine::log::Warning("The macro cannot be played on: {}", engine::log::Excerpt(failure.what()));
        StopReadingFile();
    }
}

void ReadReplayInputs::Dispatch(const std::string& line) {
    macroArrayToActions = MacroText::Words(line);
    currentAction = std::string(engine::Trim(macroArrayToActions.empty() ? "" : macroArrayToActions[0]));
    if (currentAction.empty()) return StopReadingFile();
    const auto handler = statesWithId.find(currentAction);
    if (handler == statesWithId.end()) {
        engine::log::Warning("A macro line has no action that can be played: {}", engine::log::Excerpt(line));
        return StopReadingFile();
    }
    handler->second->readReplayInputs = this;
    handler->second->Handle(*this);
}

void ReadReplayInputs::BuildLoopTable() {
    actionsList = ReplayInputsSystem::BuildLoopTable(macroToArray);
    // A cursor left from an older table could point at a place the new one does not have.
    loopCursor = {};
}

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
