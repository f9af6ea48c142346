/*
 * Stands in for analytics and an offerwall by recording what the game sends and answering with
 * fixed results. Answers go through a delay of zero on unscaled time, so a caller is done with its
 * request before the callback runs, even while game time stands still. The offerwall keeps one
 * piece of state, whether it has connected, and gives out placements only after that.
 */
#include "platform/standins/AnalyticsStandIns.h"

#include "engine/motion/Tween.h"
#include "platform/standins/CallRecord.h"

namespace platform {
namespace {

engine::Json ValueOf(const engine::AnalyticsParameter& parameter) {
    // The visit picks the `Json` constructor for the type the parameter holds, so a number is
    // recorded as a number and not as text.
    return std::visit([](const auto& value) { return engine::Json(value); }, parameter.value);
}

}  // namespace

void AppAnalyticsStandIn::SetCollection(bool isOn) { RecordCall("analytics", "collection", {{"isOn", isOn}}); }

void AppAnalyticsStandIn::CheckDependencies(engine::Callback<engine::AnalyticsStatus> onChecked) {
    RecordCall("analytics", "checkDependencies");
    engine::Delay(this, 0, [onChecked] { onChecked(engine::AnalyticsStatus::Available); }).IgnoreTimeScale();
}

void AppAnalyticsStandIn::LogEvent(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters) {
    engine::Json values = engine::Json::Object();
    // Keyed by name, so the record holds the parameters as one object.
    for (const auto& parameter : parameters) values.Set(parameter.name, ValueOf(parameter));
    RecordCall("analytics", "event", {{"name", name}, {"parameters", values}});
}

void AppAnalyticsStandIn::SetUserProperty(const std::string& name, const std::string& value) {
    RecordCall("analytics", "userProperty", {{"name", name}, {"value", value}});
}

void OfferwallStandIn::Connect(const std::string& sdkKey) {
    RecordCall("offerwall", "connect", {{"sdkKey", sdkKey}});
    engine::Delay(this, 0, [this] {
        // Set before the callback, so that a listener can create its placements right there.
        isConnected_ = true;
        onConnected.Invoke();
    }).IgnoreTimeScale();
}

std::optional<engine::OfferwallPlacement> OfferwallStandIn::CreatePlacement(const std::string& name) {
    RecordCall("offerwall", "createPlacement", {{"name", name}});
    // The attempt is recorded even when it comes too early and yields nothing.
    if (!isConnected_) return std::nullopt;
    return engine::OfferwallPlacement{name};
}

void OfferwallStandIn::RequestPlacement(const std::string& placement) {
    RecordCall("offerwall", "requestPlacement", {{"placement", placement}});
    // The false tells the listener that the placement has no content; the empty text goes with it.
    engine::Delay(this, 0, [this, placement] { onPlacementRequest.Invoke(placement, false, ""); }).IgnoreTimeScale();
}

void OfferwallStandIn::ShowPlacement(const std::string& placement) {
    RecordCall("offerwall", "showPlacement", {{"placement", placement}});
}

void OfferwallStandIn::AskCurrencyBalance() {
    RecordCall("offerwall", "balance");
    engine::Delay(this, 0, [this] { onBalance.Invoke("credits", 0); }).IgnoreTimeScale();
}

void OfferwallStandIn::CompleteActionRequest(const std::string& placement) {
    RecordCall("offerwall", "completeActionRequest", {{"placement", placement}});
}

}  // namespace platform
