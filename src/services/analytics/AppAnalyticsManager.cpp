/*
 * Wraps the analytics port behind one instance. The constructor turns collection on and checks the
 * client's dependencies; the answer sets the flag that App() reports. Events from
 * VMAnalyticsAdapter pass through the static SendEvents as their last step.
 */
#include "services/analytics/AppAnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "framework/consent/CCPA.h"

namespace Velomark::Runtime::Analitycs {
namespace {

engine::AppAnalytics& Client() { return engine::App().Port<engine::AppAnalytics>(); }

}  // namespace

/// Collection is on for every player: the gate is per event.
AppAnalyticsManager::AppAnalyticsManager() {
    Client().SetCollection(true);
    // Set before the check, whose answer may arrive within the call: AppStart goes through
    // SendEvents, which drops everything while there is no instance.
    instance = this;
    Client().CheckDependencies({this, [this](engine::AnalyticsStatus status) { OnChecked(status); }});
}

void AppAnalyticsManager::OnChecked(engine::AnalyticsStatus status) {
    if (status != engine::AnalyticsStatus::Available) {
        engine::log::Error("Analytics. Could not resolve all dependencies: Unavailable");
        return;
    }
    app = true;
    engine::log::Info("Analytics. Dependency status: Available");
    SendEvents("AppStart", {});
}

void AppAnalyticsManager::SendEvents(const std::string& eventName,
                                     const std::vector<engine::AnalyticsParameter>& parameters) {
    if (CCPA::isMinor() || !instance) return;
    Client().LogEvent(eventName, parameters);
}

}  // namespace Velomark::Runtime::Analitycs
