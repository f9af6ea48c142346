#pragma once

#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class AnimationEventHandler;

/// The overlay behind which every change of screen happens. It refuses no request: callers test `IsLocked` first.
/// An action that throws is logged, and the transition goes on.
class IconTransition : public engine::Component {
public:
    static constexpr float showDuration = 0.833f;
    static constexpr float hideDuration = 0.667f;

    static inline engine::Ref<IconTransition> instance;

    engine::Ref<engine::Object> baseObject;
    /// The game's input lock: a transition is running, or a lesson holds the input.
    bool isLoading = false;
    /// The root of the main menu, which shows only with the main-menu scene.
    engine::Ref<engine::Object> main;
    engine::Ref<ui::RectTransform> circlePivot;
    engine::Ref<ui::Image> icon, iconShadow, iconImage;
    engine::Ref<engine::Animator> animator;
    engine::Ref<AnimationEventHandler> animationEventHandler;

    static bool IsLocked() { return instance && instance->isLoading; }

    /// Sets what `BeginTransition` does while the screen is covered.
    void Setup(engine::Action onAction, ui::Button* button = nullptr);
    void BeginTransition(engine::Action onComplete = {});
    /// Covers, loads one scene, runs `sceneLoadedAction`, unloads the other scene and uncovers.
    void SceneTransition(std::string sceneLoad, std::string sceneUnload, engine::Action sceneLoadedAction = {},
                         engine::Action onComplete = {});
    /// Where the next cover spreads from.
    void SetPivotPosition(engine::Vec2 position) { circlePivot->SetAnchoredPosition(position); }

private:
    void Awake() override { instance = this; }
    void Start() override;

    engine::Routine ActBehindCover(engine::Action onComplete);
    engine::Routine ChangeScene(std::string sceneLoad, std::string sceneUnload, engine::Action sceneLoadedAction,
                                engine::Action onComplete);
    engine::Routine Cover();
    engine::Routine Uncover();
    void ResetPivot() { circlePivot->GetObject().SetLocalPosition(engine::Vec3{0}); }
};
