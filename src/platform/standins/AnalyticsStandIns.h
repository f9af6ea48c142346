#pragma once

#include "engine/ports/AppAnalytics.h"
#include "engine/ports/Offerwall.h"

namespace platform {

/// Records its calls under "analytics"; its check of dependencies answers on the next frame.
class AppAnalyticsStandIn : public engine::AppAnalytics, public engine::Tracked {
public:
    void SetCollection(bool isOn) override;
    void CheckDependencies(engine::Callback<engine::AnalyticsStatus> onChecked) override;
    void LogEvent(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
};

/// Records its calls under "offerwall". It connects on the next frame and has no offers: every request answers that
/// there is no content.
class OfferwallStandIn : public engine::Offerwall, public engine::Tracked {
public:
    bool IsConnected() const override { return isConnected_; }
    void Connect(const std::string& sdkKey) override;
    std::optional<engine::OfferwallPlacement> CreatePlacement(const std::string& name) override;
    void RequestPlacement(const std::string& placement) override;
    void ShowPlacement(const std::string& placement) override;
    void AskCurrencyBalance() override;
    void CompleteActionRequest(const std::string& placement) override;

private:
    bool isConnected_ = false;
};

}  // namespace platform
