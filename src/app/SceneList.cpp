#include "app/SceneList.h"

namespace app {

void RegisterScenes(engine::SceneManager& list) {
    list.Register({"Splash", [](engine::Object&) {}});
}

void RegisterTemplates([[maybe_unused]] engine::TemplateLibrary& library) {}

}  // namespace app
