#pragma once

#include <functional>

#include "engine/net/WebRequest.h"

namespace engine {

/// Carries HTTP and HTTPS requests without blocking. Game code sends them through engine/net/WebClient.h.
class Web {
public:
    virtual ~Web() = default;

    /// `onDone` runs once, inside a later Poll, also for a request that could not be started.
    virtual void Start(const WebRequest& request, std::function<void(WebReply)> onDone) = 0;
    virtual void Poll() = 0;
    /// Whether a request is under way.
    virtual bool IsBusy() const = 0;
};

}  // namespace engine
