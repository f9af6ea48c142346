/*
 * Defines the "Main" scene, which is only scenery, and names the atlases that must be ready before
 * it shows.
 */
#include "scenes/menu/MainScene.h"

#include "engine/storage/Assets.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;

void Build(engine::Object& root) {
    // One step under kMenu keeps the scenery behind the menu's own canvas.
    const ScreenParts parlour = Screen(root, "parlour", sorting::kMenu - 1);
    ParlourBackdrop(parlour.canvas, kShelfY);
    Picture(parlour.canvas, "glow", "menu/glow", Center({0, 320}, {1000, 1000}));
    Garland(parlour.safe, -140);
}

}  // namespace

const std::vector<std::string>& MenuAtlases() {
    // The catalogue is read on the first call only; later calls return the same list.
    static const std::vector<std::string> atlases = [] {
        std::vector<std::string> names{"ui", "icons", "backdrops", "characters", "menu", "covers"};
        const engine::Json catalogue = engine::assets::LoadJson("catalogue/books");
        for (const engine::Json& book : catalogue.Items("books")) names.push_back("pages/" + book.Get("slug", ""));
        return names;
    }();
    return atlases;
}

engine::SceneDefinition MainScene() {
    // The atlases are asked for when the scene's preparation runs, not when this definition is
    // made.
    return {"Main", Build, [] { return engine::PrepareAtlases(MenuAtlases()); }};
}

}  // namespace scenes
