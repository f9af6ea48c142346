#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/analytics/VMAnalyticsAdapter.h"

/// The engine's own analytics service. It is never set up here, so every send is quiet; only `IsEnabled` answers.
class EngineAnalyticsManager : public engine::Component {
public:
    static bool Initialized() { return initialized; }

    /// Completes at once: there is nothing to set up.
    void InitializeServices() {}
    void SendSceneOpenedEvent() {}
    void SendEngineEvent(const std::string&) {}
    void SendEngineEvent(const std::string&, const AnalyticsData&) {}
    void LimitUserTracking() {}

    /// True for a player who is no minor and has refused neither consent, or once the service is set up.
    static bool IsEnabled();

private:
    static inline bool initialized = false;
};
