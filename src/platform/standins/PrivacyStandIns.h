#pragma once

#include "engine/ports/Attribution.h"
#include "engine/ports/Consent.h"
#include "engine/ports/EngineAnalytics.h"

namespace platform {

/// Records its calls under "attribution".
class AttributionStandIn : public engine::Attribution {
public:
    void Initialize() override;
    void StopAllTracking() override;
    void ResumeAllTracking() override;
    void ReportAdRevenue(const engine::AdRevenueRecord& record) override;
};

/// Shows no form: it reports the setting "consentStatus", which is "notRequired", "required" or "obtained".
class ConsentStandIn : public engine::Consent {
public:
    engine::ConsentStatus Status() const override;
};

/// Records its calls under "system".
class EngineAnalyticsStandIn : public engine::EngineAnalytics {
public:
    void SetCollection(bool isOn) override;
    void SetDeviceStatistics(bool isOn) override;
    void SetPerformanceReporting(bool isOn) override;
    void SetLimitUserTracking(bool isLimited) override;
};

}  // namespace platform
