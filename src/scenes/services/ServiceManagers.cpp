/*
 * Adds the ad and analytics components to the object tree, with the offerwall on a child of the
 * hub and linked to the facade on the hub itself.
 */
#include "scenes/services/ServiceManagers.h"

#include "services/ads/OfferwallService.h"
#include "services/ads/ToolAdsManager.h"
#include "services/analytics/VMAnalyticsAdapter.h"

namespace scenes {

ToolAdsManager& AddAdFacade(engine::Object& hub) {
    auto& facade = hub.Add<ToolAdsManager>();
    facade._offerwallManager = hub.AddChild("offerwall").Add<OfferwallService>();
    return facade;
}

void AddAnalytics(engine::Object& root) {
    root.AddChild("VMAnalyticsAdapter").Add<VMAnalyticsAdapter>().usesAppAnalytics = true;
}

}  // namespace scenes
