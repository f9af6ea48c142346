#include "app/SceneList.h"

#include "scenes/splash/SplashScene.h"

namespace app {

void RegisterScenes(engine::SceneManager& list) {
    list.Register({"Splash", scenes::BuildSplashScene});
}

void RegisterTemplates([[maybe_unused]] engine::TemplateLibrary& library) {}

}  // namespace app
