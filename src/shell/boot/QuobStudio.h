#pragma once

#include <string>

#include "engine/scene/Component.h"

inline constexpr const char* kLoadingScene = "LoadingScreen";
inline constexpr const char* kHubScene = "GameManager";

namespace Pemblenook {

/// Names the game's fixed scenes for the whole process. The first one stays, and later ones destroy their objects.
class QuobStudio : public engine::Component {
public:
    static inline engine::Ref<QuobStudio> Instance;

    std::string loadingScene, gameManagerScene, mainScene, townScene;

private:
    void Awake() override {
        if (Instance) return GetObject().Destroy();
        Instance = this;
        GetObject().KeepAcrossScenes();
    }
};

}  // namespace Pemblenook

namespace Quob_Studio {

class QuobStudioInstruction : public engine::Component {};

}  // namespace Quob_Studio
