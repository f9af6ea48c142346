/*
 * Gives objects ready-made animators whose states are written as key curves. PopAnimator fades a
 * root while it scales a panel, once for each opening or closing. Pulse, Sway and Spin each start
 * from AddIdleAnimator, which supplies one looping default state, and then add their curves to
 * that state.
 */
#include "scenes/theme/Motion.h"

#include "engine/ui/CanvasGroup.h"

namespace theme {
namespace {

using engine::Ease;

constexpr float kOpenSeconds = 0.26f;
constexpr float kCloseSeconds = 0.18f;
constexpr float kClosedScale = 0.85f;
constexpr const char* kIdle = "Idle";

// Ends on the value it starts from, so the loop has no jump. Pulse at its defaults goes from 1 to
// 1.06 at 0.6 s and back to 1 at 1.2 s.
engine::Curve ThereAndBack(float from, float to, float seconds) {
    return {{0, from}, {seconds / 2, to, Ease::InOutSine}, {seconds, from, Ease::InOutSine}};
}

engine::Animator& AddIdleAnimator(Node node) {
    auto& animator = node->Add<engine::Animator>();
    animator.AddState(kIdle).Loop();
    animator.defaultState = kIdle;
    return animator;
}

}  // namespace

engine::Animator& PopAnimator(Node root, Node panel) {
    auto& group = root->GetOrAdd<ui::CanvasGroup>();
    auto& animator = root->Add<engine::Animator>();
    // All three names play the same motion. The fade is done at 0.13 s, halfway, so the overshoot
    // of OutBack is seen at full opacity.
    for (const char* name : {"Open", "Show", "Play"})
        animator.AddState(name)
            .Alpha(group, {{0, 0}, {kOpenSeconds / 2, 1}})
            .Scale(*panel, {{0, kClosedScale}, {kOpenSeconds, 1, Ease::OutBack}});
    // These states leave the root transparent but do not deactivate it.
    for (const char* name : {"Close", "Hide"})
        animator.AddState(name)
            .Alpha(group, {{0, 1}, {kCloseSeconds, 0, Ease::InQuad}})
            .Scale(*panel, {{0, 1}, {kCloseSeconds, kClosedScale, Ease::InBack}});
    animator.defaultState = "Open";
    // Lets a dialog open and close while the game is paused by a time scale of 0.
    animator.ignoreTimeScale = true;
    return animator;
}

engine::Animator& Pulse(Node node, float scale, float seconds) {
    auto& animator = AddIdleAnimator(node);
    animator.FindState(kIdle)->Scale(*node, ThereAndBack(1, scale, seconds));
    return animator;
}

engine::Animator& Sway(Node node, Vec2 reach, float seconds) {
    auto& animator = AddIdleAnimator(node);
    animator.FindState(kIdle)
        ->PositionX(*node, ThereAndBack(0, reach.x, seconds))
        .PositionY(*node, ThereAndBack(0, reach.y, seconds));
    return animator;
}

engine::Animator& Spin(Node node, float seconds) {
    auto& animator = AddIdleAnimator(node);
    // A full turn ends at the angle it began with, so the rounds join without a jump.
    animator.FindState(kIdle)->Rotation(*node, {{0, 0}, {seconds, -360}});
    return animator;
}

}  // namespace theme
