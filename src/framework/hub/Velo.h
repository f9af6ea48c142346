#pragma once

#include "framework/hub/SceneSearch.h"

class ToolAdsManager;
namespace Velomark {
class NotificationManager;
}
namespace Velomark::CentrilizedManager {
class PopupNavigationController;
}
namespace Velomark::TimeManager {
class NTimeManager;
}
namespace VeloFramework::Cheats {
class CheatsManager;
}

/// The framework's hub, through which the game reaches its services. The first one lasts as long as the process, and
/// later ones destroy their objects. It stores the persistent variables' unsaved changes when the application pauses,
/// loses focus or quits.
class Velo : public engine::Component {
public:
    using PopUps = Velomark::CentrilizedManager::PopupNavigationController;

    engine::Ref<ToolAdsManager> adsManager;
    engine::Ref<Velomark::NotificationManager> notificationManager;
    engine::Ref<VeloFramework::Cheats::CheatsManager> cheatsManager;
    engine::Ref<Velomark::TimeManager::NTimeManager> timeManager;
    engine::Ref<PopUps> popUpManager;

    /// Null when the loaded scenes hold no hub.
    static engine::Ref<Velo> Instance() { return RegisteredOrFound(_instance); }

    // These throw unless a hub has registered.
    static auto Ads() { return _instance->adsManager; }
    static auto Notifications() { return _instance->notificationManager; }
    static bool Initialized() { return _instance->initialized; }

    // These also find a hub that has not woken yet, and can be assigned to.
    static auto& CheatsManager() { return Instance()->cheatsManager; }
    static auto& TimeManager() { return Instance()->timeManager; }
    static auto& PopUp() { return Instance()->popUpManager; }

    void InitManagers();

private:
    static inline engine::Ref<Velo> _instance;

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override { StoreVariables(); }
    static void StoreVariables();

    bool initialized = false;
};
