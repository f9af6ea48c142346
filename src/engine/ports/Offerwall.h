#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {

/// The offerwall service. Every answer is an event on a later frame.
class Offerwall {
public:
    virtual ~Offerwall() = default;

    virtual bool IsConnected() const = 0;
    virtual void Connect(const std::string& sdkKey) = 0;
    /// Asks for a placement's content; `onPlacementRequest` answers whether there is any.
    virtual void RequestPlacement(const std::string& placement) = 0;
    virtual void ShowPlacement(const std::string& placement) = 0;
    virtual void AskCurrencyBalance() = 0;

    Event<> onConnected;
    Event<int, std::string> onConnectFailed;
    /// The placement, whether it has content, and the reason of a failure ("" on success).
    Event<std::string, bool, std::string> onPlacementRequest;
    Event<std::string> onContentShown, onContentDismissed;
    /// The currency's name and its balance.
    Event<std::string, int> onBalance;
    /// The currency's name and what the player earned.
    Event<std::string, int> onEarnedCurrency;
};

}  // namespace engine
