#include "scenes/splash/SplashScene.h"

#include "scenes/splash/TitlePicture.h"

namespace scenes {

void BuildSplashScene(engine::Object& root) { AddTitlePicture(theme::Screen(root, "canvas").canvas); }

}  // namespace scenes
