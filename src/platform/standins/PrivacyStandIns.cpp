/*
 * Answers the attribution, consent and engine analytics ports by handing each call and its
 * arguments to RecordCall. The objects hold no state of their own, so their calls may come in any
 * order, and stopping the tracking does not keep later revenue reports out of the record. Only the
 * consent port returns something, which it reads from the deployment settings at each call.
 */
#include "platform/standins/PrivacyStandIns.h"

#include "engine/storage/Deployment.h"
#include "platform/standins/CallRecord.h"

namespace platform {
namespace {

// The four switches share one call name and differ only in the key: SetCollection(false) is
// recorded as "collection" with false.
void RecordSwitch(const char* name, bool isOn) { RecordCall("system", "engineAnalytics", {{name, isOn}}); }

}  // namespace

void AttributionStandIn::Initialize() { RecordCall("attribution", "initialize"); }
void AttributionStandIn::StopAllTracking() { RecordCall("attribution", "stopAllTracking"); }
void AttributionStandIn::ResumeAllTracking() { RecordCall("attribution", "resumeAllTracking"); }

void AttributionStandIn::ReportAdRevenue(const engine::AdRevenueRecord& record) {
    RecordCall("attribution", "adRevenue",
               {{"adPlatform", record.adPlatform},
                {"currency", record.currency},
                {"amount", record.amount},
                {"adUnitId", record.adUnitId},
                {"adUnitName", record.adUnitName},
                {"impressionId", record.impressionId},
                {"networkName", record.networkName},
                {"placementName", record.placementName},
                {"adType", record.adType}});
}

engine::ConsentStatus ConsentStandIn::Status() const {
    using enum engine::ConsentStatus;
    const std::string& status = engine::Deployment().Get("consentStatus");
    RecordCall("consent", "status", {{"status", status}});
    // The match is exact, so "Required" with a capital gives Unknown; the record above still holds
    // the text as it was set.
    if (status == "notRequired") return NotRequired;
    if (status == "required") return Required;
    return status == "obtained" ? Obtained : Unknown;
}

void EngineAnalyticsStandIn::SetCollection(bool isOn) { RecordSwitch("collection", isOn); }
void EngineAnalyticsStandIn::SetDeviceStatistics(bool isOn) { RecordSwitch("deviceStatistics", isOn); }
void EngineAnalyticsStandIn::SetPerformanceReporting(bool isOn) { RecordSwitch("performanceReporting", isOn); }
void EngineAnalyticsStandIn::SetLimitUserTracking(bool isLimited) { RecordSwitch("limitUserTracking", isLimited); }

}  // namespace platform
