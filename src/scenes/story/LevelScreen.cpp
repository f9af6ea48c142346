/*
 * Puts together a level's screen canvas and the managers that run the level. Parts are added from
 * back to front: controls and pouch, the layer for the hand, the dialogs, then the page wipe and
 * the end screens. StoryCanvas is the shared hub that the helpers fill in as they go, so later
 * steps rely on what earlier ones stored there.
 */
#include "scenes/story/LevelScreen.h"

#include "scenes/story/DialogBoxes.h"
#include "scenes/story/EndScreens.h"
#include "scenes/story/PageWipe.h"
#include "scenes/story/ScreenControls.h"
#include "scenes/story/ScreenTouches.h"
#include "story/flow/LevelController.h"
#include "story/flow/StoryModeManager.h"
#include "story/guess/GuessStoryController.h"
#include "story/tools/GuessStoryControllerTools.h"

namespace scenes {
namespace {

/// It lies under the level's own camera, and shows only in a scene that lacks one.
void BuildTestCamera(engine::Object& object) {
    auto& camera = object.Add<engine::Camera>();
    camera.orthographicSize = StoryCanvas::kPlayView;
    camera.depth = -100;
}

// The tools keep a pointer to these settings, so they are a static that outlives every scene.
const GuessStoryToolsSettings& ToolsSettings() {
    static const GuessStoryToolsSettings kSettings{.cameraPrefab = {"TestCamera", BuildTestCamera}};
    return kSettings;
}

}  // namespace

LevelScreen AddLevelScreen(engine::Object& root, engine::Camera& camera, const LevelData::BookData::Level& level) {
    const theme::ScreenParts screen = theme::Screen(root, "gameplayCanvas", camera);
    auto& canvas = screen.canvas.Add<StoryCanvas>();
    canvas.gameplayCamera = camera;

    // The counter's plate is made with the top controls, but the bottom controls need it too,
    // which fixes the order of these two calls.
    engine::Object& counterPlate = AddTopControls(canvas, screen.safe, level);
    ui::RectTransform& pouchContent = AddBottomControls(canvas, screen.safe, counterPlate);
    auto& handLayer = AddPouchFrame(screen.safe, "handLayer");

    auto& story = AddPouchFrame(screen.safe, "dialogs");
    std::vector<engine::Ref<DialogTextController>> dialogs;
    for (const auto& block : level.gameMode1.dialogs) dialogs.emplace_back(AddDialogBox(story, block));

    // The wipe and the end screens hang on the whole canvas, not on the safe area, so they also
    // cover the screen's margins.
    canvas.image = AddPageWipe(screen.canvas, level.mood.wall);
    AddEndScreens(canvas, screen.canvas, level);
    Displace(canvas.stage1, story);
    // The counter is reached through amountTextTransform, which the controls above must have set
    // by now.
    return {canvas, pouchContent, *canvas.amountTextTransform->Get<ui::Text>(), ui::RectOf(handLayer), dialogs};
}

void AddLevelManagers(engine::Object& root, GuessStoryController& guess, StoryController& replay) {
    guess.GetObject().Add<GuessStoryControllerTools>().toolsSettings = &ToolsSettings();
    root.AddChild("LevelController").Add<LevelController>();
    auto& modes = root.AddChild("StoryModeManager").Add<StoryModeManager>();
    modes.guessStoryControllerObject = guess.GetObject();
    modes.storyControllerObject = replay.GetObject();
}

}  // namespace scenes
