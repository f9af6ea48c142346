/*
 * Registers a scene for each level id and builds that scene when it is asked for. Building loads
 * the level's plan, then adds the camera, the sky, the room and the screen, and after them the
 * pieces that need the screen or the room. The results are gathered in one LevelLayout, which both
 * the guess and the replay controller receive along with the same room, canvas and pouch. Both
 * controllers start switched off, and the managers are added last because they refer to them.
 */
#include "scenes/story/LevelScene.h"

#include "engine/storage/Assets.h"
#include "scenes/lessons/Lessons.h"
#include "scenes/story/LevelPieces.h"
#include "scenes/story/LevelRoom.h"
#include "scenes/story/LevelScreen.h"
#include "shell/content/Catalogues.h"
#include "story/flow/DragCamera.h"
#include "story/guess/GuessStoryController.h"
#include "story/pieces/StoryHand.h"
#include "story/replay/StoryController.h"
#include "story/screen/StoryCanvas.h"

namespace scenes {
namespace {

using engine::Object;
using Book = LevelData::BookData;

/// Enough to bring any corner of the fully zoomed room clear of the screen's edge and of the pouch.
constexpr engine::Vec2 kHorizontalRange{-1.2f, 1.2f}, kVerticalRange{-1, 1};

engine::Camera& AddCamera(Object& root, const Mood& mood) {
    auto& camera = root.AddChild("mainCamera").Add<engine::Camera>();
    camera.orthographicSize = StoryCanvas::kPlayView;
    camera.clearColor = mood.backdrop;
    // Dormant in play: the level moves its own view, and only the cheat panel touches the drag's switch.
    camera.GetObject().Add<DragCamera>().mainCamera = camera;
    return camera;
}

// Slots and listings must be in the plan's order, as index i stands for the same piece in all
// three.
LevelLayout Arrange(const LevelPlan& plan, const SlotList& slots, const ListingList& listings) {
    LevelLayout layout{.allWorld = slots, .allListing = listings};
    for (const int set : plan.sets) layout.levelList.push_back({.set = set});
    // Sets run from 0 without gaps and there is at least one stage, so the last one gives the
    // count. Stages with sets 0, 0, 1 make three entries in levelList and two here.
    layout.levelSet.resize(size_t(plan.sets.back()) + 1);
    for (size_t i = 0; i < plan.pieces.size(); ++i) {
        LevelLayout::GroupWorld& stage = layout.levelList[size_t(plan.pieces[i].stage)];
        stage.worldSet.push_back(slots[i]);
        // Slots are grouped by stage but listings by set. With sets 0, 0, 1, a piece of stage 1
        // puts its slot in levelList[1] and its listing in levelSet[0], together with those of
        // stage 0.
        layout.levelSet[size_t(stage.set)].listingSet.push_back(listings[i]);
    }
    return layout;
}

// The object is inactive before the controller is added, which leaves BuildLevel time to fill in
// the controller's fields.
template <class Controller>
Controller& AddSwitchedOff(Object& root, std::string name) {
    Object& object = root.AddChild(std::move(name));
    object.SetActive(false);
    return object.Add<Controller>();
}

void BuildLevel(Object& root, const Book& book, const Book::Level& level) {
    const auto plan = engine::assets::LoadJson("levels/" + level.sceneReference).As<LevelPlan>();
    engine::Camera& camera = AddCamera(root, level.mood);
    Object& parallax = AddLevelBackdrop(root, level.mood);
    Object& room = AddRoom(root, plan);

    const LevelScreen screen = AddLevelScreen(root, camera, level);
    screen.canvas.autoNextLevel = plan.autoNextLevel;
    screen.canvas.decorateHand = AddHand(screen.handLayer);
    AddLevelLesson(root, screen);
    AddFeedbackEffects(root, screen.canvas);

    const SlotList slots = AddSlots(room, plan);
    LevelLayout layout = Arrange(plan, slots, AddListings(root, plan));
    // Must come before the loop below, where each controller takes its own copy of the layout.
    layout.dialog = screen.dialogs;

    auto& guess = AddSwitchedOff<GuessStoryController>(root, "guessStoryControllerObject");
    auto& replay = AddSwitchedOff<StoryController>(root, "storyControllerObject");
    // Both controllers get exactly the same setup, so a field that either needs from the scene is
    // set in one place.
    for (StageController* controller : std::initializer_list<StageController*>{&guess, &replay}) {
        controller->book = book.name.EN;
        controller->level = level.name.EN;
        controller->gameMode1 = layout;
        controller->layout = room;
        controller->parallax = parallax;
        controller->mainCamera = camera;
        controller->horizontalRange = kHorizontalRange;
        controller->verticalRange = kVerticalRange;
        // Limits the controllers' queries to the slots, which AddSlot puts on this layer.
        controller->furnitureMask = engine::MaskOf(kSlotPhysicsLayer);
        controller->gameplayCanvas = screen.canvas;
        controller->furnitureListingPrefab = ListingTemplate();
        controller->instanceContent = screen.pouchContent;
        controller->furnitureAmountLeftTMP = screen.counter;
    }
    AddLevelManagers(root, guess, replay);
}

// Looks the level up in the full catalogue when the scene is built, not when it is registered. The
// first level with the id is used, and an unknown id leaves the scene empty.
void BuildLevelNamed(Object& root, const std::string& id) {
    for (const Book& book : Catalogues::Get().levelData.books)
        for (const Book::Level& level : book.levels)
            if (level.sceneReference == id) return BuildLevel(root, book, level);
}

}  // namespace

void RegisterLevelScenes(engine::SceneManager& list) {
    // Only the ids are read here: the whole catalogue can wait until the splash is showing.
    const engine::Json catalogue = engine::assets::LoadJson("catalogue/books");
    for (const engine::Json& book : catalogue.Items("books"))
        for (const std::string& id : book.Get<std::vector<std::string>>("levels"))
            list.Register({id, [id](Object& root) { BuildLevelNamed(root, id); },
                           [id] {
                               // Both callbacks hold their own copy of the id, because they run
                               // long after the loop's string is gone.
                               return engine::PrepareAtlases({"levels/" + id, "hud", "play"});
                           }});
}

}  // namespace scenes
