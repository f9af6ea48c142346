#include "shell/navigation/IconTransition.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "shell/audio/AudioManager.h"
#include "shell/boot/QuobStudio.h"
#include "shell/effects/AnimationEventHandler.h"

namespace {

void RunStep(std::string_view name, const engine::Action& step) {
    try {
        step.CallUnguarded();
    } catch (const std::exception& failure) {
        engine::log::Error("IconTransition {} failed: {}", name, failure.what());
    }
}

}  // namespace

void IconTransition::Start() {
    if (!isLoading) animator->GetObject().SetActive(false);
}

void IconTransition::Setup(engine::Action onAction, ui::Button* /*button*/) {
    engine::Event<>& midpoint = animationEventHandler->eventHandlerAction;
    midpoint.RemoveAll();
    midpoint.Add(this, [onAction = std::move(onAction)] {
        engine::log::Info("OnEventTrigger: {}", onAction ? "1" : "");
        RunStep("Setup action", onAction);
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
    ResetPivot();
    RunStep("BeginTransition eventHandlerAction", {this, [this] { animationEventHandler->EventHandler(); }});
    AWAIT(Uncover());
    RunStep("BeginTransition onComplete", onComplete);
}

engine::Routine IconTransition::ChangeScene(std::string sceneLoad, std::string sceneUnload,
                                            engine::Action sceneLoadedAction, engine::Action onComplete) {
    AWAIT(Cover());
    main->SetActive(sceneLoad == Pemblenook::QuobStudio::Instance->mainScene);
    AWAIT(engine::Scenes().Load(sceneLoad));
    ResetPivot();
    RunStep("SceneTransition sceneLoadedAction", sceneLoadedAction);
    engine::Scenes().Unload(sceneUnload);
    AWAIT(Uncover());
    RunStep("SceneTransition onComplete", onComplete);
}

engine::Routine IconTransition::Cover() {
    isLoading = true;
    baseObject->SetActive(true);
    AudioManager::PlaySFX("zoopin");
    animator->Play("Show");
    AWAIT(engine::WaitSeconds(showDuration));
}

engine::Routine IconTransition::Uncover() {
    AudioManager::PlaySFX("zoopout");
    animator->Play("Hide");
    AWAIT(engine::WaitSeconds(hideDuration));
    baseObject->SetActive(false);
    isLoading = false;
}
