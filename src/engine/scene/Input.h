#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// The change of position since the last frame.
    Vec2 deltaPosition;
    /// How large the contact is, in pixels, where the device tells; 0 otherwise.
    float radius = 0;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key { Back, Backspace, Enter };

/// Touches and keys as they stand in this frame. The host reports events at any time and they show from the next
/// frame on, spread over as many frames as it takes for each phase of a touch to last at least one.
class InputState {
public:
    /// Oldest first.
    std::span<const Touch> Touches() const { return touches_; }
    int TouchCount() const { return int(touches_.size()); }

    /// The pointer is the oldest touch; its position stays where that touch was last seen.
    Vec2 PointerPosition() const { return pointer_; }
    bool PointerWentDown() const { return !touches_.empty() && touches_[0].phase == TouchPhase::Began; }
    bool PointerIsDown() const { return !touches_.empty() && !touches_[0].IsOver(); }
    bool PointerWentUp() const { return !touches_.empty() && touches_[0].IsOver(); }

    bool WasPressed(Key key) const { return PressCount(key) > 0; }
    int PressCount(Key key) const;
    std::string_view TypedText() const { return text_; }

    /// Set while an input field wants the device's keyboard.
    bool keyboardWanted = false;

    void ReportTouchDown(int fingerId, Vec2 position);
    void ReportTouchMove(int fingerId, Vec2 position);
    void ReportTouchUp(int fingerId);
    void ReportKey(Key key) { reportedKeys_.push_back(key); }
    void ReportText(std::string_view text) { reportedText_ += text; }
    /// Ends every touch as cancelled and forgets the reports that have not shown yet.
    void CancelTouches();

    void BeginFrame();

private:
    bool Show(const Touch& report);
    void ShowReportedTouches();

    std::vector<Touch> touches_, reports_;
    std::vector<Key> keys_, reportedKeys_;
    std::string text_, reportedText_;
    Vec2 pointer_;
};

InputState& Input();

}  // namespace engine
