/*
 * Picks which of a level's two controllers runs. `Awake` switches both off, except that the guess
 * controller stays on in QA test mode, where it initialises itself. The static starters then
 * switch one on and the other off, initialise it and play its entry animation, in that order.
 * Without a manager they do nothing.
 */
#include "story/flow/StoryModeManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "story/guess/GuessStoryController.h"
#include "story/screen/Show.h"

namespace {

constexpr std::string_view kEditor = "Editor";

// Logs a missing controller and returns null, so callers test the result and skip their step.
template <class Controller>
Controller* Require(std::string_view name) {
    if (!Controller::instance) engine::log::Error("[StoryModeManager] {} instance not found.", name);
    return Controller::instance.Get();
}

GuessStoryController* RequireGuessPlay() { return Require<GuessStoryController>("GuessStoryController"); }
StoryController* RequireReplay() { return Require<StoryController>("StoryController"); }

engine::Object* FindEditorIn(const engine::Scene* scene) { return scene ? scene->Root().Find(kEditor) : nullptr; }

}  // namespace

void StoryModeManager::StartGuessPlay() {
    if (!instance) return;
    instance->InitializeGuessStory();
    instance->StageResume();
}

void StoryModeManager::StartReplay(StoryController::GameMode gameMode) {
    if (!instance) return;
    instance->InitializeStoryMode(gameMode);
    instance->StageResume();
}

void StoryModeManager::Awake() {
    instance = this;
    Show(storyControllerObject, false);
    const bool startsByItself = GuessStoryController::IsQATestMode;
    Show(guessStoryControllerObject, startsByItself);
    engine::log::Info(startsByItself ? "[StoryModeManager] QA test mode: GuessStoryController left on."
                                     : "[StoryModeManager] GuessStoryController switched off.");
    HideEditor();
}

// The scene called "Editor" is searched first, then the manager's own scene. In both, the object
// itself must be called "Editor" too.
void StoryModeManager::HideEditor() {
    editorObject = FindEditorIn(engine::Scenes().Find(kEditor));
    if (!editorObject) editorObject = FindEditorIn(&GetObject().GetScene());
    Show(editorObject, false);
}

void StoryModeManager::InitializeGuessStory() const {
    // Switched on before the lookup below, because the controller sets its `instance` in its own
    // `Awake`.
    Show(guessStoryControllerObject, true);
    Show(storyControllerObject, false);
    engine::log::Info("[StoryModeManager] GuessStoryController enabled.");
    if (auto* play = RequireGuessPlay()) play->Initialize();
}

void StoryModeManager::InitializeStoryMode(StoryController::GameMode gameMode) const {
    Show(storyControllerObject, true);
    Show(guessStoryControllerObject, false);
    engine::log::Info("[StoryModeManager] StoryController enabled.");
    if (auto* play = RequireReplay()) play->Initialize(gameMode);
}

void StoryModeManager::StageResume() const {
    // Reads the choice from which object is active, so one of the two initialisers has to run
    // first. Anything but an active story controller counts as guess play.
    const bool isReplay = storyControllerObject && storyControllerObject->ActiveSelf();
    // The cast gives both branches one common pointer type.
    const StageController* play = isReplay ? static_cast<StageController*>(RequireReplay()) : RequireGuessPlay();
    if (play) play->StageResume();
}
