#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resettable.h"
#include "engine/scene/Component.h"
#include "qa/replay/LoopTable.h"

namespace Velomark::VeloFramework::ReplayInputsSystem {

class ReadReplayInputs;

/// The handler of one action word. It plays its line and calls `ReadLineOrLoop` when the action is done.
class IActionState {
public:
    virtual ~IActionState() = default;
    ReadReplayInputs* readReplayInputs = nullptr;
    virtual void Handle(ReadReplayInputs& controller) = 0;
};

/// Plays a macro back into the game with virtual touches. Actions that take no time run one after another, but never
/// more than `kInstantActionsPerFrame` in a frame; a line that cannot be played ends playback.
class ReadReplayInputs : public engine::Component {
public:
    static constexpr int kInstantActionsPerFrame = 100;

    static inline engine::Ref<ReadReplayInputs> Instance;
    /// True when playback starts, false when it ends.
    static inline engine::Resettable<engine::Event<bool>> OnReading;

    std::vector<std::string> macroToArray;
    int index = 0;
    std::vector<std::string> macroArrayToActions;
    std::string currentAction;
    bool isReadAllowed = false;
    int widthSaved = 0, heightSaved = 0;
    std::vector<LoopChunk> actionsList;
    LoopCursor loopCursor;
    int loopTimes = 0;

    ReadReplayInputs();
    ~ReadReplayInputs() override;

    bool IsReading() const { return isReadAllowed; }
    void StartReadingFile(const std::string& fileString);
    /// Plays the recorder's current macro.
    void ReadCurrentMacro();
    void StopReadingFile();
    /// Plays on from where playback stands.
    void ReadLineOrLoop();
    void NextLine() { ++index; }
    void BuildLoopTable();

private:
    void Awake() override { Instance = this; }
    /// One action; false when playback has ended.
    void Step();
    void Dispatch(const std::string& line);
    engine::Routine ResumeNextFrame();

    std::map<std::string, std::unique_ptr<IActionState>, std::less<>> statesWithId;
    bool running_ = false, pending_ = false;
};

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
