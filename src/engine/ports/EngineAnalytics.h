#pragma once

namespace engine {

/// The switches for what the engine itself reports, apart from the game's analytics.
class EngineAnalytics {
public:
    virtual ~EngineAnalytics() = default;

    virtual void SetCollection(bool isOn) = 0;
    virtual void SetDeviceStatistics(bool isOn) = 0;
    virtual void SetPerformanceReporting(bool isOn) = 0;
    virtual void SetLimitUserTracking(bool isLimited) = 0;
};

}  // namespace engine
