#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Resettable.h"
#include "engine/ports/AppAnalytics.h"

namespace Velomark::Runtime::Analitycs {

/// Sets the analytics client up, says "AppStart" once it is available, and drops every event of a minor at the
/// last moment. Made once per process, by the first adapter.
class AppAnalyticsManager : public engine::Tracked {
public:
    AppAnalyticsManager();

    /// Nothing for a minor, or before a manager exists.
    static void SendEvents(const std::string& eventName, const std::vector<engine::AnalyticsParameter>& parameters);
    /// Whether the client has answered that it is available.
    static bool App() { return instance && instance->app; }

private:
    static inline engine::Ref<AppAnalyticsManager> instance;

    void OnChecked(engine::AnalyticsStatus status);

    bool app = false;
};

}  // namespace Velomark::Runtime::Analitycs
