/*
 * Defines the scene around the GameManager. Build first makes the manager with its catalogues and
 * camera, then the main menu's object and lowest canvas. It bundles them as one HubParts and
 * passes that to a row of builders, which hang their objects on it and fill in the manager's
 * fields.
 */
#include "scenes/hub/HubScene.h"

#include "scenes/home/HomeScenes.h"
#include "scenes/hub/HubPopUps.h"
#include "scenes/hub/MenuBar.h"
#include "scenes/hub/Reminders.h"
#include "scenes/hub/Rewards.h"
#include "scenes/hub/Transition.h"
#include "scenes/lessons/Lessons.h"
#include "scenes/menu/BookMenu.h"
#include "scenes/menu/MainScene.h"
#include "scenes/menu/SettingsPopUp.h"
#include "scenes/services/AdPrompts.h"
#include "scenes/services/CashShop.h"
#include "scenes/theme/Theme.h"
#include "shell/boot/QuobStudio.h"
#include "shell/utility/DebugManager.h"

namespace scenes {
namespace {

/// Below the camera of any other scene, and not drawn with them.
engine::Camera& AddCamera(engine::Object& root) {
    auto& camera = root.AddChild("mainCam").Add<engine::Camera>();
    camera.depth = -1;
    camera.clearColor = theme::kPaper;
    return camera;
}

GameManager& AddHub(engine::Object& root) {
    const Catalogues& catalogues = Catalogues::Get();
    auto& hub = root.AddChild("GameManager").Add<GameManager>();
    hub.levelData = &catalogues.levelData;
    hub.characterData = &catalogues.characterData;
    hub.furnitureData = &catalogues.furnitureData;
    hub.isoFurnitureData = &catalogues.isoFurnitureData;
    // Must be set before the builders run, because AddRewards passes mainCam on to the energy
    // effect.
    hub.mainCam = AddCamera(root);
    root.AddChild("DebugManager").Add<DebugManager>();
    return hub;
}

void Build(engine::Object& root) {
    GameManager& hub = AddHub(root);
    engine::Object& main = root.AddChild("mainObject");
    const HubParts parts{root, hub, main, theme::Screen(main, "menu", theme::sorting::kMenu)};

    AddSounds(parts);
    AddBookMenu(parts);
    AddMenuBar(parts);
    AddSettingsPopUp(parts);
    AddRequirementPopUp(parts);
    AddExitPopUp(parts);
    AddAdPrompts(parts);
    AddCashShop(parts);
    AddHomePopUps(parts);
    AddRewards(parts);
    AddReminders(parts);
    AddTransition(parts);
    // Stays behind AddMenuBar: the town's lesson dereferences townButton, which is set there.
    AddMenuLessons(parts);
}
}  // namespace

engine::SceneDefinition HubScene() {
    return {kHubScene, Build, [] { return engine::PrepareAtlases(MenuAtlases()); }};
}

}  // namespace scenes
