#include "app/Launch.h"

#include "app/SceneList.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Application.h"
#include "engine/storage/Assets.h"
#include "platform/desktop/CurlWeb.h"
#include "platform/desktop/SdlImageDecoder.h"
#include "platform/desktop/UdpDatagrams.h"
#include "platform/standins/AdMediationStandIn.h"
#include "platform/standins/AnalyticsStandIns.h"
#include "platform/standins/NativeUiStandIn.h"
#include "platform/standins/PrivacyStandIns.h"
#include "platform/standins/StandInNotifications.h"
#include "platform/standins/StoreStandIn.h"
#include "scenes/services/NativeSheets.h"
#include "scenes/services/StandInSheets.h"
#include "scenes/splash/SplashScene.h"
#include "story/guess/GuessStoryController.h"

namespace app {
namespace {

/// The stand-ins' screens, in the game's look.
platform::SheetPainter StandInPainter() {
    return {.testAd = [](engine::Object& layer) -> platform::TestAdSheet {
                const auto parts = scenes::BuildTestAd(layer);
                return {parts.root, parts.countdown, parts.closeButton};
            },
            .purchase = [](engine::Object& layer, const platform::PurchaseOffer& offer) -> platform::PurchaseSheet {
                const auto parts = scenes::BuildPurchaseSheet(layer, offer.title, offer.price);
                return {parts.root, parts.confirmButton, parts.cancelButton};
            }};
}

/// The device's own dialogs, toasts and pickers, in the game's look.
platform::NativePainter NativePainter() {
    return {.dialog = [](engine::Object& layer, const std::string& title, const std::string& message,
                         const std::vector<std::string>& labels) -> platform::NativeDialogSheet {
                const auto parts = scenes::BuildNativeDialog(layer, title, message, labels);
                platform::NativeDialogSheet sheet{parts.root, {}};
                // The buttons keep the order in which the builder returned them.
                for (ui::Button* button : parts.buttons) sheet.buttons.emplace_back(button);
                return sheet;
            },
            .toast = scenes::BuildNativeToast,
            .picker = [](engine::Object& layer, const std::string& title,
                         const std::vector<std::string>& names) -> platform::NativePickerSheet {
                const auto parts = scenes::BuildNativePicker(layer, title, names);
                // The fields start empty and are filled below, in the builder's order, each with
                // its value and its up and down parts.
                platform::NativePickerSheet sheet{parts.root, {}, parts.okButton, parts.cancelButton};
                for (const auto& field : parts.fields) sheet.fields.push_back({field.value, field.up, field.down});
                return sheet;
            }};
}

/// The ports that are the same in the window and in playtest, the stand-ins among them.
void ProvideSharedPorts(engine::Ports& ports) {
    // These are added to the ports that the host has provided. A port that differs between hosts
    // belongs with the host, as in DesktopPorts.
    ports.Provide<engine::Web>(std::make_shared<platform::CurlWeb>());
    ports.Provide<engine::Datagrams>(std::make_shared<platform::UdpDatagrams>());
    ports.Provide<engine::Notifications>(std::make_shared<platform::StandInNotifications>());
    ports.Provide<engine::ImageDecoder>(std::make_shared<platform::SdlImageDecoder>());
    ports.Provide<engine::Attribution>(std::make_shared<platform::AttributionStandIn>());
    ports.Provide<engine::Consent>(std::make_shared<platform::ConsentStandIn>());
    ports.Provide<engine::EngineAnalytics>(std::make_shared<platform::EngineAnalyticsStandIn>());
    ports.Provide<engine::AdMediation>(std::make_shared<platform::AdMediationStandIn>(StandInPainter()));
    ports.Provide<engine::Store>(std::make_shared<platform::StoreStandIn>(StandInPainter()));
    ports.Provide<engine::AppAnalytics>(std::make_shared<platform::AppAnalyticsStandIn>());
    ports.Provide<engine::NativeUi>(std::make_shared<platform::NativeUiStandIn>(NativePainter()));
    ports.Provide<engine::Offerwall>(std::make_shared<platform::OfferwallStandIn>());
}

}  // namespace

// Reads only the index of each splash atlas and takes the file of its first page. Main calls this
// while it makes the window, before there is an Application, so nothing here may use App().
std::vector<std::string> FirstPages() {
    std::vector<std::string> pages;
    for (const std::string& name : scenes::SplashAtlases()) {
        // The try is inside the loop, so an atlas that cannot be read or parsed loses only its own
        // page and the others are still returned.
        try {
            const engine::Atlas atlas =
                engine::Atlas::Parse(name, engine::assets::Read(engine::Atlas::IndexFile(name)));
            // An index may list no pages, and front() of an empty list is undefined.
            if (!atlas.pages.empty()) pages.push_back(atlas.pages.front()->File());
        } catch (const std::exception&) {  // the sprite library reports it when the scene asks for the atlas
        }
    }
    return pages;
}

// Needs a running Application, as App() is used at once. The ports go in first, so that they are
// there for whatever the scenes ask of them, and the load comes last, because index 0 means
// nothing until the scenes are registered.
engine::SceneManager::Operation Launch() {
    ProvideSharedPorts(engine::App().AllPorts());
    GuessStoryController::InitQAFlag();
    RegisterScenes(engine::Scenes());
    RegisterTemplates(engine::Templates());
    return engine::Scenes().Load(0);
}

}  // namespace app
