#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

/// Has `reset` run whenever an application is created. Returns true, so that it can initialise a static.
bool OnNewApplication(std::function<void()> reset);

/// Returns all process-wide state to its first value. The application calls it as it is created.
void ResetProcessState();

/// A static variable that returns to its first value whenever an application is created:
/// `static inline engine::Resettable<bool> isReady{false};`. It converts to its value; `*` and `->` reach it too.
template <class T>
class Resettable {
public:
    Resettable() {
        OnNewApplication([this] { value_ = T(); });
    }
    explicit Resettable(T first) : value_(first) {
        OnNewApplication([this, first] { value_ = first; });
    }
    Resettable(const Resettable&) = delete;

    Resettable& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }

    operator T&() { return value_; }
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    T value_{};
};

}  // namespace engine
