/*
 * Copies the attribution key from the set-up data into a static field and starts the attribution
 * service with tracking stopped or resumed. Start deals only with the key and with keeping the
 * object across scenes. The service waits for a caller, who starts it at once through StartService
 * or after about 1.4 seconds through FirstConnect.
 */
#include "framework/splash/TenjinManager.h"

#include "engine/core/Log.h"
#include "engine/ports/Attribution.h"
#include "engine/scene/Application.h"
#include "framework/consent/CCPA.h"
#include "framework/splash/BasicSetupData.h"

namespace Velomark::VeloFramework {

void TenjinManager::Start() {
    const auto data = BasicSetupData::Load();
    if (!data)
        engine::log::Warning(
            "TenjinKeysData not found in Resources/BasicPackage. Please create one using the "
            "Velomark/BasicPackage/Create Basic Setup Data menu");
    else
        tenjinSDKKey = data->androidTenjinSDKKey;
    engine::log::Info("Please add symbol USES_TENJIN to the Player Settings");
    GetObject().KeepAcrossScenes();
}

void TenjinManager::StartService() {
    auto& attribution = engine::App().Port<engine::Attribution>();
    // The tracking choice is passed on before Initialize, so that it precedes the service's own
    // start.
    if (CCPA::isMinor())
        attribution.StopAllTracking();
    else
        attribution.ResumeAllTracking();
    attribution.Initialize();
}

engine::Routine TenjinManager::FirstConnect([[maybe_unused]] bool firstTime,
                                            [[maybe_unused]] engine::Ref<engine::Object> aTTPrePrompt) {
    AWAIT(engine::WaitSeconds(0.1f));
    AWAIT(engine::WaitSeconds(1));
    AWAIT(engine::WaitSeconds(0.3f));
    StartService();
    AWAIT(engine::NextFrame());
    // Set a frame after StartService has returned; calling StartService directly leaves it
    // unchanged.
    started = true;
    AWAIT(engine::NextFrame());
}

}  // namespace Velomark::VeloFramework
