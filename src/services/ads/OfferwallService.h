#pragma once

#include <optional>

#include "engine/ports/Offerwall.h"
#include "engine/scene/Component.h"

/// The offerwall, for players who are not minors. It connects a while after it is enabled; what the player earns is
/// only announced, never granted.
class OfferwallService : public engine::Component {
public:
    using OnOfferwallAddCredit = engine::Event<int>;
    /// Raised when a request for the offerwall's content is over, with content or without.
    using OnOfferwallLoaded = engine::Event<>;

    static constexpr const char* PlacementName = "offerwall_unit";
    static constexpr float kConnectDelaySeconds = 3;
    /// The service's connect key, a deployment setting.
    static const std::string& SdkKey();

    OnOfferwallAddCredit onOfferwallCreditAvaible;
    OnOfferwallLoaded onOfferwallLoadedS;
    /// Made by the first show.
    std::optional<engine::OfferwallPlacement> offerWallPlacement;

    void ShowOfferwall();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void AddCurrencyHandlers(engine::Offerwall& wall);
    engine::Routine WaitToInitializeWallgate();
    void OnPlacementRequest(const std::string& placement, bool hasContent, const std::string& failure);
};
