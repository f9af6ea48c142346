#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Guard.h"
#include "engine/core/Ref.h"

namespace engine {

/// A stored action that reads as empty once its owner is gone, so capturing the owner's `this` is safe.
/// Written in place as `{this, [this] { ... }}`. Calling an empty one does nothing.
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Owner owner, Function function)
        : owner_(std::move(owner)), function_(function ? std::make_shared<Function>(std::move(function)) : nullptr) {}

    explicit operator bool() const { return function_ && owner_; }
    bool IsOwnedBy(const Tracked* owner) const { return owner_ == owner; }

    void operator()(Args... args) const {
        Guard([&] { CallUnguarded(args...); });
    }

    /// For a caller that reports exceptions in its own words.
    void CallUnguarded(Args... args) const {
        if (!*this) return;
        const auto function = function_;  // the action may replace this callback while it runs
        (*function)(args...);
    }

    /// Clears the callback, then runs what it held.
    void InvokeOnce(Args... args) { std::exchange(*this, {})(args...); }

private:
    Owner owner_;
    std::shared_ptr<const Function> function_;
};

using Action = Callback<>;

}  // namespace engine
