#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

/// A list of owned listeners, called in the order in which they were added. A listener may add or remove listeners:
/// one that is added waits for the next call, one that is removed is not called.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    void Add(Owner owner, typename Callback<Args...>::Function listener) {
        Add(Callback<Args...>(std::move(owner), std::move(listener)));
    }

    void Add(Callback<Args...> listener) {
        if (!list_) list_ = std::make_shared<List>();
        list_->DropEmpty();
        list_->listeners.push_back(std::move(listener));
    }

    /// Removes every listener of one owner.
    void Remove(const Tracked* owner) {
        if (!list_) return;
        for (auto& listener : list_->listeners)
            if (listener.IsOwnedBy(owner)) listener = nullptr;
    }

    void RemoveAll() {
        if (list_) std::fill(list_->listeners.begin(), list_->listeners.end(), nullptr);
    }

    bool HasListeners() const {
        return list_ && std::any_of(list_->listeners.begin(), list_->listeners.end(),
                                    [](const auto& listener) { return bool(listener); });
    }

    void Invoke(Args... args) const {
        const auto list = list_;  // a listener may destroy the event
        if (!list) return;
        ++list->runningCalls;
        for (size_t i = 0, count = list->listeners.size(); i < count; ++i) list->listeners[i](args...);
        --list->runningCalls;
    }

private:
    struct List {
        std::vector<Callback<Args...>> listeners;
        int runningCalls = 0;

        void DropEmpty() {
            if (runningCalls == 0) std::erase_if(listeners, [](const auto& listener) { return !listener; });
        }
    };

    std::shared_ptr<List> list_;
};

}  // namespace engine
