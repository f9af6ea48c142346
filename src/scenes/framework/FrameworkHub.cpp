/*
 * Assembles one hub object from the clock, notifications, ads, a popup stack and tester tools, and
 * hands the managers to the Velo component that ties them together. Analytics, the save
 * initialiser and VeloManager are added from the scene's root instead.
 */
#include "scenes/framework/FrameworkHub.h"

#include "framework/hub/Velo.h"
#include "framework/hub/VeloManager.h"
#include "framework/notifications/NotificationManager.h"
#include "framework/popups/PopupNavigationController.h"
#include "framework/time/NTimeManager.h"
#include "framework/variables/SaveManagerInitializator.h"
#include "framework/web/HttpRequestCore.h"
#include "scenes/qa/QaTools.h"
#include "scenes/services/ServiceManagers.h"
#include "scenes/theme/Theme.h"
#include "services/ads/ToolAdsManager.h"

namespace scenes {

using namespace Velomark::CentrilizedManager;

void AddFrameworkHub(engine::Object& root) {
    // An existing instance means that the hub has been built before, so a second call adds
    // nothing, not even the objects that would hang from root.
    if (Velo::Instance()) return;
    engine::Object& hub = root.AddChild("Velo");
    Velo& velo = hub.Add<Velo>();

    hub.Add<Velomark::Http::HttpRequestCore>();
    velo.timeManager = hub.AddChild("timeManager").Add<Velomark::TimeManager::NTimeManager>();
    velo.notificationManager = hub.AddChild("notificationManager").Add<Velomark::NotificationManager>();
    root.AddChild("SaveManagerInitializator").Add<Velomark::VeloFramework::SaveManagerInitializator>();
    velo.adsManager = AddAdFacade(hub);
    AddAnalytics(root);
    auto& popUps = ui::AddOverlayCanvas(hub, "popUpManager", theme::sorting::kFrameworkPopUp);
    velo.popUpManager = popUps.GetObject().Add<PopupNavigationController>();
    // By this point velo holds its clock, notifications, ads and popup stack.
    AddQaTools(hub, velo);

    // Last, so that the tool managers above have woken when it initialises them.
    root.AddChild("VeloManager").Add<VeloManager>();
}

}  // namespace scenes
