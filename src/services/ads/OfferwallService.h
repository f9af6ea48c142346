#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Offerwall;
}

/// The offerwall, for players who are not minors. It connects a while after it is enabled; what the player earns is
/// only announced, never granted.
class OfferwallService : public engine::Component {
public:
    static constexpr const char* PlacementName = "offerwall_unit";
    static constexpr float kConnectDelaySeconds = 3;

    engine::Event<int> onOfferwallCreditAvaible;
    engine::Event<> onOfferwallLoadedS;

    void ShowOfferwall();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void AddCurrencyHandlers(engine::Offerwall& wall);
    engine::Routine WaitToInitializeWallgate();
    void OnPlacementRequest(const std::string& placement, bool hasContent, const std::string& failure);

    bool hasPlacement_ = false;
};
