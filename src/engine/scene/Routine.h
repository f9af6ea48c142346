#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"

/// Waits inside a routine: for a `Wait`, for another routine, or for anything with `->IsDone()` (a scene load, a web
/// request, a `RoutineHandle`). It names the operand first, because g++ 12 destroys temporaries of a bare `co_await`
/// twice.
#define AWAIT(...)                       \
    do {                                 \
        auto&& awaited_ = (__VA_ARGS__); \
        co_await awaited_;               \
    } while (false)

namespace engine {

/// What a routine is waiting for. Made by the functions below.
struct Wait {
    enum class Kind { Seconds, RealSeconds, Condition, FixedStep, EndOfFrame };

    Kind kind = Kind::Seconds;
    float seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() { return {}; }
/// Game time, which follows the time scale. Always at least until the next frame.
inline Wait WaitSeconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait WaitRealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
/// Tested at once, and then once a frame.
inline Wait WaitUntil(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }
inline Wait WaitFixedStep() { return {Wait::Kind::FixedStep}; }
inline Wait WaitEndOfFrame() { return {Wait::Kind::EndOfFrame}; }

struct RoutineRun;

/// The return type of a frame-stepped coroutine. It does nothing until it is started or awaited.
/// A routine takes its parameters by value, and a capturing lambda is never one.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Awaiter {
        bool isReady = false;
        const promise_type* child = nullptr;

        bool await_ready() const { return isReady; }
        void await_suspend(Frame) const {}
        void await_resume() const;
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Awaiter await_transform(Wait& wait) const { return Begin(wait); }
        Awaiter await_transform(Routine& child) const;
        template <class Operation>
        requires requires(Operation& operation) { operation->IsDone(); }
        Awaiter await_transform(Operation& operation) const {
            return Begin(WaitUntil([operation] { return !operation || operation->IsDone(); }));
        }
        template <class T>
        void await_transform(const T&&) const = delete;  // use AWAIT

        Awaiter Begin(const Wait& wait) const;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend struct RoutineRun;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Names a started routine. True while that routine runs; dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    bool IsDone() const;
    explicit operator bool() const { return !IsDone(); }
    const RoutineHandle* operator->() const { return this; }
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run_;
};

/// Runs a routine up to its first wait, and on from there for as long as `owner` lives, active or not.
/// A component's own `StartRoutine` also stops when its object is deactivated.
RoutineHandle StartTask(Owner owner, Routine routine);

}  // namespace engine
