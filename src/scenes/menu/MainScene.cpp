#include "scenes/menu/MainScene.h"

#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;

void Build(engine::Object& root) {
    const ScreenParts parlour = Screen(root, "parlour", sorting::kMenu - 1);
    ParlourBackdrop(parlour.canvas, kShelfY);
    Picture(parlour.canvas, "glow", "menu/glow", Center({0, 320}, {1000, 1000}));
    Garland(parlour.safe, -140);
}

}  // namespace

engine::SceneDefinition MainScene() { return {"Main", Build}; }

}  // namespace scenes
