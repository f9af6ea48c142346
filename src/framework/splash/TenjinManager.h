#pragma once

#include <string>

#include "engine/core/Resettable.h"
#include "framework/hub/Singleton.h"

namespace Velomark::VeloFramework {

/// The attribution manager: it reads the attribution key of the set-up data, and lasts as long as the process.
class TenjinManager : public ::VeloFramework::VeloFirebase::Utils::Singleton<TenjinManager> {
public:
    static inline engine::Resettable<bool> started{false};
    static inline engine::Resettable<std::string> tenjinSDKKey;

    /// Starts the attribution service, with all tracking stopped for a minor (or for a player who has opted out).
    static void StartService();
    /// The same after a short pause.
    engine::Routine FirstConnect(bool firstTime, engine::Ref<engine::Object> aTTPrePrompt);

private:
    void Start() override;
};

}  // namespace Velomark::VeloFramework
