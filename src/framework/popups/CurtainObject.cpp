/*
 * Plays a curtain's states by name, alone or as a timed pair.
 */
#include "framework/popups/CurtainObject.h"

namespace Velomark::CentrilizedManager {

void CurtainObject::RunAnimation(std::string_view name) {
    // Looked up here too, since a caller may run an animation before `Start`.
    FindAnimator();
    curtainAnimation->Play(name);
}

engine::Routine CurtainObject::EnterExitOnTime(float t) {
    RunAnimation("Enter");
    AWAIT(engine::WaitSeconds(t));
    RunAnimation("Exit");
}

void CurtainObject::FindAnimator() {
    if (!curtainAnimation) curtainAnimation = GetObject().GetInChildren<engine::Animator>();
}

}  // namespace Velomark::CentrilizedManager
