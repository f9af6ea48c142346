/*
 * Keeps one hub alive across scenes, starts the cheats manager if there is one, and saves changed
 * variables whenever the application is left.
 */
#include "framework/hub/Velo.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Assets.h"
#include "framework/variables/SaveManager.h"
#include "qa/cheats/CheatsManager.h"

void Velo::Awake() {
    // `Instance()` may have registered this very hub before it woke, so only a different one makes
    // it give way.
    if (_instance && _instance != this) return GetObject().Destroy();
    _instance = this;
    initialized = true;
    GetObject().KeepAcrossScenes();
}

void Velo::Start() {
    engine::log::Info(engine::Trim(engine::assets::Read("GameVersion.txt")));
    InitManagers();
}

void Velo::InitManagers() {
    if (cheatsManager) cheatsManager->Init();
}

void Velo::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) StoreVariables();
}

void Velo::OnApplicationPause(bool isPaused) {
    if (isPaused) StoreVariables();
}

void Velo::StoreVariables() {
    using Velomark::VeloFramework::SaveController;
    if (SaveController::dirty) Velomark::VeloFramework::SaveManager::Serialize();
}
