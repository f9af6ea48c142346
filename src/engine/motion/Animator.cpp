/*
 * Plays named sets of curves and timed events. A state is filled by chained calls, and the
 * animator enters one state at a time; LateUpdate then moves its time on, poses it, raises the
 * events just passed and deals with its end. Event actions may play another state or deactivate
 * the object, so entries_ changes with each entry and deactivation, which tells RaiseEvents
 * whether its run is still the current one.
 */
#include "engine/motion/Animator.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Lies below zero because RaiseEvents leaves out its lower bound: an event at time 0 is still
// raised in the first frame of a run.
constexpr float kBeforeStart = -1;

}  // namespace

AnimatorState& AnimatorState::Track(Owner subject, Curve curve, std::function<void(float)> apply) {
    LastAtLeast(curve.EndTime());
    tracks_.push_back({std::move(curve), {std::move(subject), std::move(apply)}});
    return *this;
}

AnimatorState& AnimatorState::Scale(Object& object, Curve curve) {
    return Track(object, std::move(curve), [&object](float scale) { object.SetLocalScale(scale); });
}

AnimatorState& AnimatorState::ScaleX(Object& object, Curve curve) {
    // Reads y anew at each call, so that tracks for x and y can run side by side.
    return Track(object, std::move(curve), [&object](float x) { object.SetLocalScale({x, object.LocalScale().y}); });
}

AnimatorState& AnimatorState::ScaleY(Object& object, Curve curve) {
    return Track(object, std::move(curve), [&object](float y) { object.SetLocalScale({object.LocalScale().x, y}); });
}

AnimatorState& AnimatorState::Rotation(Object& object, Curve degrees) {
    return Track(object, std::move(degrees), [&object](float angle) { object.SetLocalRotation(angle); });
}

AnimatorState& AnimatorState::PositionX(Object& object, Curve curve) {
    return Track(object, std::move(curve), [&object](float x) {
        object.SetLocalPosition(Vec2{x, object.LocalPosition().y});
    });
}

AnimatorState& AnimatorState::PositionY(Object& object, Curve curve) {
    return Track(object, std::move(curve), [&object](float y) {
        object.SetLocalPosition(Vec2{object.LocalPosition().x, y});
    });
}

AnimatorState& AnimatorState::At(float time, Action action) {
    events_.push_back({time, std::move(action)});
    return LastAtLeast(time);
}

AnimatorState& AnimatorState::LastAtLeast(float seconds) {
    length_ = std::max(length_, seconds);
    return *this;
}

AnimatorState& AnimatorState::Loop() {
    loops_ = true;
    return *this;
}

AnimatorState& AnimatorState::Then(std::string next) {
    next_ = std::move(next);
    return *this;
}

void AnimatorState::Pose(float time) const {
    for (const CurveTrack& track : tracks_) track.apply(track.curve.Evaluate(time));
}

// A deque keeps its elements in place when it grows at the end, so state_ and the references
// returned earlier stay valid.
AnimatorState& Animator::AddState(std::string name) { return states_.emplace_back(std::move(name)); }

AnimatorState* Animator::FindState(std::string_view name) {
    for (AnimatorState& state : states_)
        if (state.name_ == name) return &state;
    return nullptr;
}

void Animator::Play(std::string_view name) {
    if (AnimatorState* state = FindState(name)) {
        Enter(*state);
    } else {
        log::Warning("The animator of '{}' has no state '{}'", GetObject().name, name);
    }
}

void Animator::SetTrigger(std::string_view name) {
    if (AnimatorState* state = FindState(name)) Enter(*state);
}

float Animator::NormalizedTime() const {
    if (!state_) return 0;
    // A state without length counts as played through, which also avoids a division by zero.
    return state_->length_ > 0 ? time_ / state_->length_ : 1;
}

void Animator::OnEnable() {
    if (state_) {
        state_->Pose(time_);
    } else if (!defaultState.empty()) {
        Play(defaultState);
    }
}

void Animator::OnDisable() {
    if (GetObject().ActiveInHierarchy()) return;  // only switched off: it goes on from here
    state_ = nullptr;
    // Tells RaiseEvents to stop if one of its events caused this, since state_ is null from here
    // on.
    ++entries_;
}

void Animator::Enter(AnimatorState& state) {
    const AnimatorState* left = std::exchange(state_, &state);
    time_ = 0;
    isFresh_ = true;
    hasEnded_ = false;
    ++entries_;
    // On an inactive animator the state is only noted, and OnEnable shows its pose later.
    if (IsActiveAndEnabled()) state.Pose(0);
    // Comes last, so that a handler that plays another state finds this entry complete and is not
    // overruled by it. Restarting the same state is no exit.
    if (left && left != &state) left->onExit.Invoke();
}

void Animator::LateUpdate() {
    if (!IsPlaying()) return;
    const float before = std::exchange(isFresh_, false) ? kBeforeStart : time_;
    time_ += speed * (ignoreTimeScale ? Time().unscaledDeltaTime : Time().deltaTime);
    const bool isAtEnd = time_ >= state_->length_ - kTimeTolerance;
    // Uses the exact length at the end, so that rounding in time_ can't miss the last pose or an
    // event set at that very time.
    const float now = isAtEnd ? state_->length_ : time_;
    state_->Pose(now);
    if (RaiseEvents(before, now) && isAtEnd) ReachEnd();
}

/// False when an event has taken the animator out of this run of the state.
bool Animator::RaiseEvents(float after, float upTo) {
    const int entry = entries_;
    for (const auto& event : state_->events_) {
        if (event.time > after && event.time <= upTo) event.action();
        // Must be tested before the loop goes on, because state_ may already be another state or
        // null.
        if (entries_ != entry) return false;
    }
    return true;
}

void Animator::ReachEnd() {
    if (state_->loops_ && state_->length_ > 0) {
        // Carries the surplus into the next round: 1.2 s into a state of 1 s goes on from 0.2 s.
        // The tolerance can end a round slightly early, and max keeps that from giving a negative
        // time.
        time_ = std::fmod(std::max(time_ - state_->length_, 0.0f), state_->length_);
        // The next frame raises events from the start again, including those within the surplus.
        isFresh_ = true;
        return;
    }
    time_ = state_->length_;
    hasEnded_ = true;
    // If there is no state of that name, Play only warns, and this one stays ended in its last
    // pose.
    if (!state_->next_.empty()) Play(state_->next_);
}

}  // namespace engine
