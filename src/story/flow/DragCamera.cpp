/*
 * Turns the movement of one finger into movement of the camera, so that the world seems to stick
 * to the finger. `Update` engages on a touch's first frame and hands later moves of the same
 * finger to `Follow`, which shifts and clamps the view. Nothing moves until `control` is granted,
 * and `SetPosition` withdraws it again.
 */
#include "story/flow/DragCamera.h"

#include "shell/navigation/IconTransition.h"
#include "shell/pointer/CheckInputUI.h"
#include "shell/popups/GamePopUp.h"
#include "shell/settings/SettingsManager.h"

using engine::Vec2;

namespace {

constexpr float kCameraZ = -10;

bool IsInputTaken() {
    return IconTransition::IsLocked() || IsShowing(SettingsManager::instance) ||
           CheckInputUI::IsMouseOverUIWithIgnore(engine::Input().PointerPosition());
}

/// A view that is larger than the box rests on the box's lower and left edges.
Vec2 KeptInside(const engine::Rect& box, Vec2 center, Vec2 halfView) {
    // The upper limit is applied first so that the lower one wins. On an axis from 0 to 10 with a
    // half view of 3, a centre of 9 becomes 7; in a box from 0 to 4 the result is 3.
    return glm::max(glm::min(center, box.max - halfView), box.min + halfView);
}

}  // namespace

// Leaves x and y alone and only brings the camera to the fixed depth.
void DragCamera::Start() { MoveTo(View().GetObject().Position()); }

void DragCamera::Update() {
    if (!control || IsInputTaken()) return;
    // A second finger ends the drag, and the one that remains must be lifted and put down again,
    // because a move counts only while engaged.
    if (engine::Input().TouchCount() != 1) return Disengage();

    const engine::Touch& touch = engine::Input().Touches().front();
    if (touch.phase == engine::TouchPhase::Began) {
        engaged = true;
        fingerId = touch.fingerId;
        lastWorld = View().ScreenToWorldPoint(touch.position);
    } else if (touch.phase == engine::TouchPhase::Moved) {
        if (engaged && touch.fingerId == fingerId) Follow(touch);
    } else if (touch.IsOver()) {
        HandleTouchEnded(touch);
    }
}

void DragCamera::SetPosition(Vec2 position) {
    control = false;
    MoveTo(position);
}

void DragCamera::HandleTouchEnded(const engine::Touch& touch) {
    if (touch.fingerId == fingerId) Disengage();
}

engine::Camera& DragCamera::View() {
    if (!mainCamera) mainCamera = engine::Camera::Main();
    return *mainCamera;
}

void DragCamera::MoveTo(Vec2 position) { View().GetObject().SetPosition(engine::Vec3{position, kCameraZ}); }

void DragCamera::Follow(const engine::Touch& touch) {
    const engine::Camera& view = View();
    const Vec2 wanted = Vec2(view.GetObject().Position()) + lastWorld - view.ScreenToWorldPoint(touch.position);
    MoveTo(boundaryCollider ? KeptInside(boundaryCollider->Bounds(), wanted, view.HalfView()) : wanted);
    // Measured anew because moving the camera changes which world point lies under the finger.
    // Keeping the old point would count the same shift again on the next move.
    lastWorld = view.ScreenToWorldPoint(touch.position);
}

void DragCamera::Disengage() {
    engaged = false;
    fingerId = kNoFinger;
}
