#pragma once

#include "engine/scene/Input.h"

namespace platform {

/// Plays the mouse wheel as two fingers that spread or close about the pointer.
/// They end as cancelled touches, so that they never tap what lies under them.
class WheelPinch {
public:
    explicit WheelPinch(engine::InputState& input) : input_(input) {}

    /// Positive notches spread the fingers.
    void Turn(float notches, engine::Vec2 pointer);
    /// Once before each frame.
    void Advance(float screenWidth);
    void Stop();

private:
    engine::Vec2 FingerPosition(int finger, float screenWidth) const;
    void Lift();

    engine::InputState& input_;
    engine::Vec2 center_;
    float gap_ = 0;      ///< between the fingers, in screen widths; 0 while they are up
    float pending_ = 0;  ///< the change of the gap still to come
    int restingFrames_ = 0;
};

}  // namespace platform
