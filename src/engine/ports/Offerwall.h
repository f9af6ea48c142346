#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace engine {

/// A placement of the offerwall service, by its name.
struct OfferwallPlacement {
    std::string name;
};

/// The offerwall service. Every answer is an event on a later frame.
class Offerwall {
public:
    virtual ~Offerwall() = default;

    virtual bool IsConnected() const = 0;
    virtual void Connect(const std::string& sdkKey) = 0;
    /// The service's object for a placement; none when it cannot make one (before it has connected, say).
    virtual std::optional<OfferwallPlacement> CreatePlacement(const std::string& name) = 0;
    /// Asks for a placement's content; `onPlacementRequest` answers whether there is any.
    virtual void RequestPlacement(const std::string& placement) = 0;
    virtual void ShowPlacement(const std::string& placement) = 0;
    virtual void AskCurrencyBalance() = 0;
    /// Tells the service that the placement's purchase or reward request has been dealt with.
    virtual void CompleteActionRequest(const std::string& placement) = 0;

    Event<> onConnected;
    Event<int, std::string> onConnectFailed;
    /// The placement, whether it has content, and the reason of a failure ("" on success).
    Event<std::string, bool, std::string> onPlacementRequest;
    /// The placement and whether it has content to show.
    Event<std::string, bool> onContentReady;
    Event<std::string> onContentShown, onContentDismissed;
    /// The placement asks for a purchase or for a reward; either is completed with `CompleteActionRequest`.
    Event<std::string> onPurchaseRequest, onRewardRequest;
    /// The currency's name and its balance.
    Event<std::string, int> onBalance;
    /// The currency's name and its balance after an award or a spend.
    Event<std::string, int> onAwarded, onSpent;
    /// The error of a failed award, spend or balance request.
    Event<std::string> onAwardFailed, onSpendFailed, onBalanceFailed;
    /// The currency's name and what the player earned.
    Event<std::string, int> onEarnedCurrency;
};

}  // namespace engine
