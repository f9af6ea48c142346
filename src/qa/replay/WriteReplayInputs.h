#pragma once

#include <optional>
#include <string>

#include "engine/core/Resettable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Input.h"
#include "engine/ui/InputField.h"

namespace Velomark::VeloFramework::ReplayInputsSystem {

/// Records the real touches as a macro: taps, swipes, two-finger pinches, each after the wait that led to it, and
/// what is typed into a field that a recorded tap selected.
class WriteReplayInputs : public engine::Component {
public:
    static constexpr float kSwipeDistance = 50, kPinchDistance = 20, kStartDelaySeconds = 1;

    static inline engine::Ref<WriteReplayInputs> Instance;
    /// With the whole macro, after every line.
    static inline engine::Resettable<engine::Event<const std::string&>> OnWritingInputs;

    float actualTime = 0, timer = 0;
    engine::Vec2 startTouchPosition{}, endTouchPosition{};
    engine::Vec2 touchZeroStartPos{}, touchOneStartPos{}, touchZeroEndPos{}, touchOneEndPos{};
    bool isPinch = false, isWriting = false, IsWriteAllowed = false;
    std::string sb;

    /// After a second's notice.
    void StartRecording();
    void StopRecording();
    void StopRecordingAndUpload() { StopRecording(); }
    /// "m:ss".
    std::string GetActualTimer() const;

private:
    void Awake() override { Instance = this; }
    void Update() override;
    engine::Routine BeginAfterNotice();
    void Write(const std::string& line);
    void CheckTwoFingers(const engine::Touch& touch);
    void CheckOneFinger(const engine::Touch& touch);
    void WriteTap();
    void NoteSelectedField();
    void OnFieldEdited(const std::string& text);

    /// The fingers whose start was seen while recording: only their ends are written.
    std::optional<int> trackedFinger_;
    bool pinchTracked_ = false;
    engine::Ref<ui::InputField> field_;
};

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
