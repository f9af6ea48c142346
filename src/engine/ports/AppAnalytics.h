#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

/// One parameter of an analytics event.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

enum class AnalyticsStatus { Available, Unavailable };

/// The app-analytics client.
class AppAnalytics {
public:
    virtual ~AppAnalytics() = default;

    virtual void SetCollection(bool isOn) = 0;
    /// Answers on a later frame.
    virtual void CheckDependencies(Callback<AnalyticsStatus> onChecked) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace engine
