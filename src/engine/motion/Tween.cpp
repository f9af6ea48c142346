/*
 * Runs timed changes of objects and delayed calls. Tweener and Delay have the TweenScheduler
 * service start a tween, which the caller sets up through chained calls on the returned reference.
 * Once a frame the scheduler advances the running tweens, and each turns its elapsed time into
 * eased progress for its callbacks. A tween ends when it finishes or is cancelled, or when its
 * owner or target is gone; it is erased only after the whole pass, so callbacks may start and
 * cancel tweens freely.
 */
#include "engine/motion/Tween.h"

#include "engine/scene/Application.h"
#include "engine/scene/Object.h"

namespace engine {

/// Steps every tween once a frame, in the order in which they were started.
class TweenScheduler : public Tracked {
public:
    TweenScheduler() {
        App().On(Phase::Tweens).Add(this, [this] { Step(); });
    }

    Tween& Start(Owner owner, Object* target, float seconds) {
        // Held by pointer, so that the returned reference stays valid when the vector grows.
        Tween& tween = *tweens_.emplace_back(std::make_unique<Tween>());
        tween.owner_ = std::move(owner);
        tween.target_ = target;
        // Tells a tween whose target has gone, which must stop, from one that never had a target.
        tween.hasTarget_ = target != nullptr;
        tween.duration_ = seconds;
        tween.startFrame_ = Time().frameCount;
        return tween;
    }

    void Cancel(const Object& target) {
        for (const auto& tween : tweens_)
            if (tween->target_ == &target) tween->Cancel();
    }

    /// With no target, all of them.
    int Count(const Object* target) const {
        return int(std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& tween) {
            return IsRunning(*tween) && (!target || tween->target_ == target);
        }));
    }

private:
    static bool IsRunning(Tween& tween) {
        return Ref<Tween>(tween) && tween.owner_ && (tween.target_ || !tween.hasTarget_);
    }

    void Step() {
        // By index, with the size read each time, because a callback may start tweens and so
        // reallocate the vector. Those new ones get their first step in this same pass.
        for (size_t i = 0; i < tweens_.size(); ++i) {
            Tween& tween = *tweens_[i];
            // A tween whose step fails is cancelled, so that it doesn't fail again in every frame.
            if (IsRunning(tween) && !Guard([&] { tween.Advance(); })) tween.Cancel();
        }
        // Erasing inside the loop would shift the indices and could destroy a tween while its own
        // callback runs.
        std::erase_if(tweens_, [](const auto& tween) { return !IsRunning(*tween); });
    }

    std::vector<std::unique_ptr<Tween>> tweens_;
};

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::IgnoreTimeScale(bool ignore) {
    ignoresTimeScale_ = ignore;
    return *this;
}

Tween& Tween::Loop(int count) {
    passes_ = count;
    return *this;
}

Tween& Tween::PingPong(int count) {
    isPingPong_ = true;
    // There and back makes two passes. kForever is a marker and must not be doubled.
    return Loop(count == kForever ? kForever : 2 * count);
}

Tween& Tween::OnUpdate(std::function<void(float)> action) {
    onUpdate_ = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    onComplete_ = std::move(action);
    return *this;
}

/// In the frame of its start a tween shows its first value, but no time has passed and it cannot finish.
void Tween::Advance() {
    const bool isFirstFrame = startFrame_ == Time().frameCount;
    if (!isFirstFrame) elapsed_ += ignoresTimeScale_ ? Time().unscaledDeltaTime : Time().deltaTime;
    const double played = elapsed_ - delay_;
    // Nothing is applied during the delay, so until then the target can be changed by others.
    if (played < 0) return;

    // The duration is that of one pass: PingPong(1) over 0.5 s is over at 1 s.
    const bool isOver = passes_ != kForever && played >= double(duration_) * passes_ - kTimeTolerance;
    // The final value, also used when the duration is zero: a ping-pong ends where it began, other
    // tweens at their goal.
    float t = isPingPong_ ? 0 : 1;
    if (!isOver && duration_ > 0) {
        // For a ping-pong the phase runs from 0 to 2 and its second half is turned back: 0.75 s of
        // a 0.5 s pass is phase 1.5, so t is 0.5.
        const auto phase = float(std::fmod(played / duration_, isPingPong_ ? 2.0 : 1.0));
        t = phase > 1 ? 2 - phase : phase;
    }
    const float progress = Eased(ease_, t);
    if (apply_) apply_(progress);
    if (onUpdate_) onUpdate_(progress);
    // A tween of zero seconds thus shows its final value in its first frame and finishes in the
    // next one.
    if (isOver && !isFirstFrame) Finish();
}

void Tween::Finish() {
    if (!Ref<Tween>(this)) return;  // cancelled by its own last step
    // Cancelled before the action runs, so that the action no longer finds this tween counted by
    // IsTweening or TweenCount. The object itself lasts until the scheduler's pass is over.
    Cancel();
    if (onComplete_) onComplete_();
}

Tweener::Tweener(Owner owner, Object& target) : owner_(std::move(owner)), target_(&target) {}

Tween& Tweener::Progress(float seconds, std::function<void(float)> apply) const {
    Tween& tween = App().Service<TweenScheduler>().Start(owner_, target_, seconds);
    tween.apply_ = std::move(apply);
    return tween;
}

Tween& Tweener::Call(float seconds, std::function<void()> action) const {
    // Without `apply` the tween only waits, but it still belongs to the target: it shows up in
    // IsTweening, and CancelTweens stops the call.
    return Progress(seconds, nullptr).OnComplete(std::move(action));
}

Tween& Tweener::Move(Vec2 to, float seconds) const {
    // The setter may use the plain pointer because the scheduler checks before each step that the
    // target still exists.
    return Property([object = target_] { return Vec2(object->Position()); },
                    [object = target_](Vec2 position) { object->SetPosition(position); }, to, seconds);
}

Tween& Tweener::MoveLocal(Vec2 to, float seconds) const {
    return Property([object = target_] { return Vec2(object->LocalPosition()); },
                    [object = target_](Vec2 position) { object->SetLocalPosition(position); }, to, seconds);
}

Tween& Tweener::MoveLocalX(float to, float seconds) const {
    // Takes y from the object at each step, so MoveLocalX and MoveLocalY can run together.
    const auto set = [object = target_](float x) { object->SetLocalPosition(Vec2{x, object->LocalPosition().y}); };
    return Property([object = target_] { return object->LocalPosition().x; }, set, to, seconds);
}

Tween& Tweener::MoveLocalY(float to, float seconds) const {
    const auto set = [object = target_](float y) { object->SetLocalPosition(Vec2{object->LocalPosition().x, y}); };
    return Property([object = target_] { return object->LocalPosition().y; }, set, to, seconds);
}

Tween& Tweener::Scale(Vec2 to, float seconds) const {
    return Property([object = target_] { return object->LocalScale(); },
                    [object = target_](Vec2 scale) { object->SetLocalScale(scale); }, to, seconds);
}

Tween& Tweener::Rotate(float to, float seconds) const {
    return Property([object = target_] { return object->LocalRotation(); },
                    [object = target_](float degrees) { object->SetLocalRotation(degrees); }, to, seconds);
}

Tween& Delay(Owner owner, float seconds, std::function<void()> action) {
    // Has no target, so CancelTweens can't reach it; it is dropped when its owner goes. Even with
    // zero seconds the action waits for a later frame.
    return App().Service<TweenScheduler>().Start(std::move(owner), nullptr, seconds).OnComplete(std::move(action));
}

void CancelTweens(const Object& target) { App().Service<TweenScheduler>().Cancel(target); }

bool IsTweening(const Object& target) { return App().Service<TweenScheduler>().Count(&target) > 0; }

int TweenCount() { return App().Service<TweenScheduler>().Count(nullptr); }

}  // namespace engine
