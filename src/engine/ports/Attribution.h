#pragma once

#include <string>

namespace engine {

/// What one ad impression earned.
struct AdRevenueRecord {
    std::string adPlatform;
    std::string currency;
    double amount = 0;
    std::string adUnitId, adUnitName;
    std::string impressionId;
    std::string networkName, placementName;
    std::string adType;
};

/// The service that credits an install, and what it earns, to the campaign that brought it.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void Initialize() = 0;
    /// While tracking is stopped nothing leaves the device. Both may come before `Initialize`.
    virtual void StopAllTracking() = 0;
    virtual void ResumeAllTracking() = 0;
    virtual void ReportAdRevenue(const AdRevenueRecord& record) = 0;
};

}  // namespace engine
