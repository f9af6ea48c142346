#include "app/SceneList.h"

#include "scenes/hub/HubScene.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/menu/MainScene.h"
#include "scenes/splash/SplashScene.h"
#include "scenes/story/LevelScene.h"

namespace app {

void RegisterScenes(engine::SceneManager& list) {
    list.Register({"Splash", scenes::BuildSplashScene});
    list.Register(scenes::LoadingScene());  // the splash loads the second scene of this list
    list.Register(scenes::HubScene());
    list.Register(scenes::MainScene());
    scenes::RegisterLevelScenes(list);
}

void RegisterTemplates([[maybe_unused]] engine::TemplateLibrary& library) {}

}  // namespace app
