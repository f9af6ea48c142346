#include "framework/hub/Velo.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Assets.h"

void Velo::Awake() {
    if (_instance && _instance != this) return GetObject().Destroy();
    _instance = this;
    initialized = true;
    GetObject().KeepAcrossScenes();
}

void Velo::Start() {
    engine::log::Info(engine::Trim(engine::assets::Read("GameVersion.txt")));
    InitManagers();
}

void Velo::InitManagers() {}
