#pragma once

#include "framework/popups/NavigationItem.h"

namespace Velomark::CentrilizedManager {

/// A curtain over the screen, drawn by an animator with the states "Enter" and "Exit".
class CurtainObject : public NavigationItem {
public:
    /// The first animator on or below this object, unless it is set.
    engine::Ref<engine::Animator> curtainAnimation;
    engine::Action _animationEndedCallback;

    engine::Animator* CurtainAnimator() const { return curtainAnimation.Get(); }

    void RunAnimation(std::string_view name);
    /// Enters, and leaves `t` seconds later.
    engine::Routine EnterExitOnTime(float t);
    /// An animation event.
    void AnimationEnded() { _animationEndedCallback(); }

private:
    void Start() override { FindAnimator(); }

    void FindAnimator();
};

}  // namespace Velomark::CentrilizedManager
