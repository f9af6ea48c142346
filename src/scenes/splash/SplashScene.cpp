#include "scenes/splash/SplashScene.h"

#include "engine/scene/Scenes.h"
#include "scenes/splash/TitlePicture.h"

namespace scenes {

void BuildSplashScene(engine::Object& root) {
    AddTitlePicture(theme::Screen(root, "canvas").canvas);
    engine::Scenes().Load(1, engine::LoadMode::Single);
}

}  // namespace scenes
