#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/Curve.h"
#include "engine/scene/Component.h"

namespace engine {

/// One named animation of an animator: curves that drive properties, and events at set times.
/// It lasts until its last key or event, then holds its last pose unless it loops or leads on to another state.
class AnimatorState {
public:
    explicit AnimatorState(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }

    /// Hands `apply` the curve's value in every frame of the state, for as long as `subject` lives.
    AnimatorState& Track(Owner subject, Curve curve, std::function<void(float)> apply);
    AnimatorState& Scale(Object& object, Curve curve);
    AnimatorState& ScaleX(Object& object, Curve curve);
    AnimatorState& ScaleY(Object& object, Curve curve);
    AnimatorState& Rotation(Object& object, Curve degrees);
    /// The local position.
    AnimatorState& PositionX(Object& object, Curve curve);
    AnimatorState& PositionY(Object& object, Curve curve);
    /// The opacity of anything with `SetAlpha`.
    template <class T>
    AnimatorState& Alpha(T& subject, Curve curve) {
        return Track(subject, std::move(curve), [&subject](float alpha) { subject.SetAlpha(alpha); });
    }
    /// An animation event.
    AnimatorState& At(float time, Action action);

    AnimatorState& LastAtLeast(float seconds);
    AnimatorState& Loop();
    /// The state that follows when this one has played to its end.
    AnimatorState& Then(std::string next);

    /// The animator has left this state: at its end when another follows, or because another was played.
    Event<> onExit;

private:
    friend class Animator;

    struct CurveTrack {
        Curve curve;
        Callback<float> apply;
    };
    struct TimedEvent {
        float time;
        Action action;
    };

    void Pose(float time) const;

    std::string name_, next_;
    float length_ = 0;
    bool loops_ = false;
    std::vector<CurveTrack> tracks_;
    std::vector<TimedEvent> events_;
};

/// Plays one of its states at a time. It runs only while enabled, and forgets its state when it is deactivated.
class Animator : public Component {
public:
    /// Played whenever the animator is enabled and has no state; none when empty.
    std::string defaultState;
    float speed = 1;
    bool ignoreTimeScale = false;

    AnimatorState& AddState(std::string name);
    AnimatorState* FindState(std::string_view name);

    /// Starts a state from its beginning, also the one that is playing, and shows its first pose at once.
    /// On an inactive object the state starts when the object is activated.
    void Play(std::string_view name);
    /// Leads to the state that is named like the trigger; without one it does nothing.
    void SetTrigger(std::string_view name);

    /// Null when there is none.
    const AnimatorState* CurrentState() const { return state_; }
    bool IsInState(std::string_view name) const { return state_ && state_->name_ == name; }
    /// True until the current state has played to its end.
    bool IsPlaying() const { return state_ && !hasEnded_; }
    /// The time in the current state, in lengths of it.
    float NormalizedTime() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Enter(AnimatorState& state);
    bool RaiseEvents(float after, float upTo);
    void ReachEnd();

    std::deque<AnimatorState> states_;
    AnimatorState* state_ = nullptr;
    float time_ = 0;
    bool isFresh_ = false, hasEnded_ = false;
    int entries_ = 0;
};

}  // namespace engine
