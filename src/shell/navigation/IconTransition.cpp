/*
 * Runs the two kinds of screen change as routines that cover the screen, do their work behind the
 * cover and uncover it again. BeginTransition calls the animation event handler, whose event Setup
 * must have filled beforehand, while SceneTransition loads one scene and unloads another. Both
 * share Cover and Uncover, which keep isLoading set from the start of the one to the end of the
 * other. Callbacks go through RunStep, so that an exception in one does not leave the screen
 * covered and the input locked.
 */
#include "shell/navigation/IconTransition.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "shell/audio/AudioManager.h"
#include "shell/boot/QuobStudio.h"
#include "shell/effects/AnimationEventHandler.h"

namespace {

/// `failure` names the step, and takes the exception's message.
void RunStep(fmt::format_string<const char* const&> failure, const engine::Action& step) {
    try {
        step.CallUnguarded();
    } catch (const std::exception& problem) {
        engine::log::Error(failure, problem.what());
    }
}

}  // namespace

void IconTransition::Start() {
    // A transition may have begun before Start runs; switching the animator off then would break
    // its cover.
    if (!isLoading) animator->GetObject().SetActive(false);
}

void IconTransition::Setup(engine::Action onAction, ui::Button* /*button*/) {
    engine::Event<>& midpoint = animationEventHandler->eventHandlerAction;
    // A handler stays until the next Setup, so without this the next BeginTransition would also
    // run the old action.
    midpoint.RemoveAll();
    midpoint.Add(this, [onAction = std::move(onAction)] {
        engine::log::Info("OnEventTrigger: {}", onAction ? "1" : "");
        RunStep("IconTransition Setup action failed: {}", onAction);
    });
}

void IconTransition::BeginTransition(engine::Action onComplete) { StartRoutine(ActBehindCover(std::move(onComplete))); }

void IconTransition::SceneTransition(std::string sceneLoad, std::string sceneUnload, engine::Action sceneLoadedAction,
                                     engine::Action onComplete) {
    engine::log::Info("sceneLoad: {}, sceneUnload: {}", sceneLoad, sceneUnload);
    StartRoutine(
        ChangeScene(std::move(sceneLoad), std::move(sceneUnload), std::move(sceneLoadedAction), std::move(onComplete)));
}

engine::Routine IconTransition::ActBehindCover(engine::Action onComplete) {
    AWAIT(Cover());
    // Waits for the full cover, so that the current one still spreads from the place given to
    // SetPivotPosition. The next starts from the parent's origin unless a place is set again.
    ResetPivot();
    RunStep("IconTransition BeginTransition eventHandlerAction failed: {}",
            {this, [this] { animationEventHandler->EventHandler(); }});
    AWAIT(Uncover());
    RunStep("IconTransition BeginTransition onComplete failed: {}", onComplete);
}

engine::Routine IconTransition::ChangeScene(std::string sceneLoad, std::string sceneUnload,
                                            engine::Action sceneLoadedAction, engine::Action onComplete) {
    AWAIT(Cover());
    // The menu shows once its scene has loaded, which waits for the menu's pictures.
    const bool isMenu = sceneLoad == Pemblenook::QuobStudio::Instance->mainScene;
    if (!isMenu) main->SetActive(false);
    AWAIT(engine::Scenes().Load(sceneLoad));
    if (isMenu) main->SetActive(true);
    ResetPivot();
    // Runs before the old scene is unloaded, so the action can still reach both scenes.
    RunStep("IconTransition SceneTransition sceneLoadedAction failed: {}", sceneLoadedAction);
    engine::Scenes().Unload(sceneUnload);
    AWAIT(Uncover());
    RunStep("IconTransition SceneTransition onComplete failed: {}", onComplete);
}

engine::Routine IconTransition::Cover() {
    isLoading = true;
    baseObject->SetActive(true);
    AudioManager::PlaySFX("zoopin");
    animator->Play("Show");
    // The wait goes by time and not by the end of the animation, so showDuration has to fit the
    // "Show" state.
    AWAIT(engine::WaitSeconds(showDuration));
}

engine::Routine IconTransition::Uncover() {
    AudioManager::PlaySFX("zoopout");
    animator->Play("Hide");
    AWAIT(engine::WaitSeconds(hideDuration));
    baseObject->SetActive(false);
    // Released before the callers run onComplete, so that action may itself start a transition.
    isLoading = false;
}
