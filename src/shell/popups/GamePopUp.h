#pragma once

#include "engine/motion/Animator.h"

/// The game's way to open and close a popup: a sound and an animator state each way, and `baseObject` active from the
/// opening until the closing has played. The component itself belongs on an object that stays active.
class GamePopUp : public engine::Component {
public:
    engine::Ref<engine::Object> baseObject;
    engine::Ref<engine::Animator> animator;

    bool IsShown() const { return baseObject && baseObject->ActiveInHierarchy(); }
    bool IsClosing() const { return bool(pendingHide_); }

protected:
    /// Where a popup may differ from the rule.
    struct Manner {
        const char* openState = "Open";
        const char* closeState = "Close";
        float hideSeconds = 0.5f;
        bool isSilent = false;
    };

    GamePopUp() = default;
    explicit GamePopUp(const Manner& manner) : manner_(manner) {}

    /// Also calls off a closing that is under way.
    void Show();
    /// Does nothing while the popup is already closing, so that a double tap closes it once.
    void Hide(std::function<void()> onHidden = {});
    /// Without sound or animation.
    void HideAtOnce();

private:
    void CancelHide();

    Manner manner_;
    engine::Ref<engine::Tween> pendingHide_;
};

/// Whether there is such an object or component, and it is active in its hierarchy.
template <class T>
bool IsShowing(const engine::Ref<T>& subject) {
    if constexpr (std::same_as<T, engine::Object>)
        return subject && subject->ActiveInHierarchy();
    else if constexpr (requires { subject->baseObject; })
        return subject && IsShowing(subject->baseObject);
    else
        return subject && subject->GetObject().ActiveInHierarchy();
}
