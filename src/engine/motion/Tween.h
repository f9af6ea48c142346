#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/motion/Ease.h"

namespace engine {

class Object;

/// One running tween or delayed call. Set it up straight after starting it; keep a `Ref<Tween>` to cancel it later.
/// It goes on while its target is inactive, and ends with its owner or its target.
class Tween final : public Tracked {
public:
    static constexpr int kForever = -1;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// Runs on unscaled time.
    Tween& IgnoreTimeScale(bool ignore = true);
    /// Plays `count` times from the start.
    Tween& Loop(int count = kForever);
    /// Plays there and back, `count` times.
    Tween& PingPong(int count = kForever);
    /// After each step, with the eased progress.
    Tween& OnUpdate(std::function<void(float)> action);
    Tween& OnComplete(std::function<void()> action);

    /// Stops where it is, without completing.
    void Cancel() { Expire(); }

private:
    friend class Tweener;
    friend class TweenScheduler;

    void Advance();
    void Finish();

    Owner owner_;
    Ref<Object> target_;
    bool hasTarget_ = false, ignoresTimeScale_ = false, isPingPong_ = false;
    Ease ease_ = Ease::Linear;
    float duration_ = 0, delay_ = 0;
    double elapsed_ = 0;
    int passes_ = 1;
    int64_t startFrame_ = 0;
    std::function<void(float)> apply_, onUpdate_;
    std::function<void()> onComplete_;
};

/// Starts tweens on one object for one owner. Those that name only a goal start from the value that the object has
/// when their delay is over. Moves keep z.
class Tweener {
public:
    Tweener(Owner owner, Object& target);

    Tween& Move(Vec2 to, float seconds) const;
    Tween& MoveLocal(Vec2 to, float seconds) const;
    Tween& MoveLocalX(float to, float seconds) const;
    Tween& MoveLocalY(float to, float seconds) const;
    Tween& Scale(Vec2 to, float seconds) const;
    Tween& Scale(float to, float seconds) const { return Scale(Vec2{to}, seconds); }
    /// The local rotation, in degrees.
    Tween& Rotate(float to, float seconds) const;

    /// Hands `apply` each value on the way: a float, a vector or a colour.
    Tween& Value(float from, float to, float seconds, std::function<void(float)> apply) const {
        return Value<float>(from, to, seconds, std::move(apply));
    }
    template <class T>
    requires(!std::is_integral_v<T>) Tween& Value(T from, T to, float seconds,
                                                  std::type_identity_t<std::function<void(T)>> apply) const {
        return Progress(seconds, [from, to, apply](float t) { apply(t == 1 ? to : Lerp(from, to, t)); });
    }

    /// From what `get` returns when the tween begins.
    template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
    Tween& Property(Get get, Set set, std::type_identity_t<T> to, float seconds) const {
        return Progress(seconds, [get, set, to, from = T(), hasBegun = false](float t) mutable {
            if (!std::exchange(hasBegun, true)) from = get();
            set(t == 1 ? to : Lerp(from, to, t));
        });
    }

    /// The opacity of anything with `Alpha()` and `SetAlpha()`: a canvas group, a graphic, a sprite.
    template <class T>
    Tween& Fade(T& subject, float to, float seconds) const {
        const Ref<T> handle = subject;
        const auto set = [handle](float alpha) {
            if (handle) handle->SetAlpha(alpha);
        };
        return Property([handle] { return handle ? handle->Alpha() : 0.0f; }, set, to, seconds);
    }

    /// The anchored position of a rectangle.
    template <class RectTransform>
    Tween& MoveAnchored(RectTransform& rect, Vec2 to, float seconds) const {
        const Ref<RectTransform> handle = rect;
        const auto set = [handle](Vec2 position) {
            if (handle) handle->SetAnchoredPosition(position);
        };
        return Property([handle] { return handle ? Vec2(handle->AnchoredPosition()) : Vec2(); }, set, to, seconds);
    }

    /// A delayed call that is tied to the object.
    Tween& Call(float seconds, std::function<void()> action) const;
    /// Hands `apply` the eased progress itself.
    Tween& Progress(float seconds, std::function<void(float)> apply) const;

private:
    Owner owner_;
    Object* target_;
};

/// A delayed call that is tied to no object.
Tween& Delay(Owner owner, float seconds, std::function<void()> action);

/// Cancels every tween and tied call on an object, whoever started it.
void CancelTweens(const Object& target);
bool IsTweening(const Object& target);
/// How many tweens and delayed calls are running.
int TweenCount();

}  // namespace engine
