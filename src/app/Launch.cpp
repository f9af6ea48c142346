#include "app/Launch.h"

#include "app/SceneList.h"
#include "engine/scene/Application.h"
#include "platform/desktop/CurlWeb.h"
#include "platform/desktop/SdlImageDecoder.h"
#include "platform/desktop/UdpDatagrams.h"
#include "platform/standins/PrivacyStandIns.h"
#include "platform/standins/StandInNotifications.h"
#include "story/guess/GuessStoryController.h"

namespace app {
namespace {

/// The ports that are the same in the window and in playtest, the stand-ins among them.
void ProvideSharedPorts(engine::Ports& ports) {
    ports.Provide<engine::Web>(std::make_shared<platform::CurlWeb>());
    ports.Provide<engine::Datagrams>(std::make_shared<platform::UdpDatagrams>());
    ports.Provide<engine::Notifications>(std::make_shared<platform::StandInNotifications>());
    ports.Provide<engine::ImageDecoder>(std::make_shared<platform::SdlImageDecoder>());
    ports.Provide<engine::Attribution>(std::make_shared<platform::AttributionStandIn>());
    ports.Provide<engine::Consent>(std::make_shared<platform::ConsentStandIn>());
    ports.Provide<engine::EngineAnalytics>(std::make_shared<platform::EngineAnalyticsStandIn>());
}

}  // namespace

engine::SceneManager::Operation Launch() {
    ProvideSharedPorts(engine::App().AllPorts());
    GuessStoryController::InitQAFlag();
    RegisterScenes(engine::Scenes());
    RegisterTemplates(engine::Templates());
    return engine::Scenes().Load(0);
}

}  // namespace app
