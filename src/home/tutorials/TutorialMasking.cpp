/*
 * Lays a highlight and its button over a chosen control, switches the listed raycasters off, and
 * runs the caller's action on the press. MaskTargetOnCanvas shapes the highlight, remembers the
 * target and places it; LateUpdate repeats the placement through PlaceOverUI or PlaceOverWorld,
 * and KeepPointerOnScreen then corrects the hand. Hide forgets the target and switches the
 * raycasters on again.
 */
#include "home/tutorials/TutorialMasking.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "shell/hub/GameManager.h"

void TutorialMasking::Awake() {
    instance = this;
    // Added once; the listener looks up maskButtonAction at the press, so a new target only has to
    // replace the action.
    if (maskButton) maskButton->onClick.Add(this, [this] { OnMaskButtonInput(); });
}

// False means that nothing was changed and the action will not run, so a caller that holds the
// input lock must release it itself.
bool TutorialMasking::MaskTargetOnCanvas(ui::RectTransform* target, const engine::Sprite* newSprite, bool worldSpace,
                                         bool hideMask, engine::Action action) {
    if (!target || !maskSelection || !maskObj || !maskButton) {
        engine::log::Warning(
            "[TutorialMasking] MaskTargetOnCanvas aborted because one or more masking references are missing.");
        return false;
    }
    DisableRaycaster();
    maskSelection->GetObject().SetLocalScale(1);
    // The action runs first and the hiding second, so an action that moves on to another target
    // has to be passed with hideMask false.
    maskButtonAction = {this, [this, action, hideMask] {
                            action();
                            if (hideMask) Hide();
                        }};
    maskObj->SetActive(true);
    maskSelection->GetObject().SetActive(true);
    // Switched on for each target, as the hint lesson turns it off for its own showing.
    if (pointer) pointer->SetActive(true);
    ShapeHighlight(*target, newSprite);
    target_ = target;
    targetInWorld_ = worldSpace;
    fitsTarget_ = newSprite != nullptr;
    // Places the highlight now, so it need not wait for the next update to leave the last target's
    // place.
    LateUpdate();
    return true;
}

void TutorialMasking::Hide() {
    EnableRaycaster();
    target_ = nullptr;
    if (maskObj) maskObj->SetActive(false);
    if (maskSelection) maskSelection->GetObject().SetActive(false);
}

void TutorialMasking::DisableRaycaster() {
    raycastDisabled = true;
    for (const auto& raycaster : graphicRaycasterList)
        if (raycaster) raycaster->SetEnabled(false);
}

void TutorialMasking::EnableRaycaster() {
    raycastDisabled = false;
    for (const auto& raycaster : graphicRaycasterList)
        if (raycaster) raycaster->SetEnabled(true);
}

void TutorialMasking::OnMaskButtonInput() {
    engine::log::Info("OnMaskButtonInput");
    maskButtonAction();
}

/// A control that is still settling (a carousel snapping, a popup growing) keeps its highlight on it.
void TutorialMasking::LateUpdate() {
    if (!target_ || !IsShowing()) return;
    if (targetInWorld_)
        PlaceOverWorld(*target_);
    else
        PlaceOverUI(*target_);
    KeepPointerOnScreen();
}

/// Near the bottom edge the hand would hang off the screen: its fingertip then rests higher on the control.
void TutorialMasking::KeepPointerOnScreen() {
    ui::RectTransform* hand = pointer ? pointer->Get<ui::RectTransform>() : nullptr;
    if (!hand) return;
    // The rest is read once and restored before each measurement; otherwise one frame's lift would
    // be taken as the next one's start.
    if (!pointerRest_) pointerRest_ = hand->AnchoredPosition();
    hand->SetAnchoredPosition(*pointerRest_);
    const engine::Rect shown = hand->ScreenRect();
    if (shown.min.y >= 0 || shown.Height() <= 0) return;
    const float unitsPerPixel = hand->LocalRect().Height() / shown.Height();
    // Turns the pixels below the edge into canvas units. A hand 200 units high that shows at 100
    // pixels has 2 units per pixel, so with min.y at -30 it is raised by 60.
    hand->SetAnchoredY(pointerRest_->y - shown.min.y * unitsPerPixel);
}

void TutorialMasking::ShapeHighlight(const ui::RectTransform& target, const engine::Sprite* newSprite) {
    ui::RectTransform& highlight = maskSelection->Rectangle();
    // Without a sprite the highlight takes the default one at that sprite's own size, and
    // PlaceOverUI does not scale it to the target.
    if (!newSprite) {
        highlight.SetSizeDelta(defaultSprite.Size());
        maskSelection->preserveAspect = false;
        maskSelection->SetSprite(defaultSprite);
        return;
    }
    // The real size: a target stretched between its anchors has a size delta that is not its size.
    highlight.SetSize(target.Size());
    maskSelection->SetSprite(*newSprite);
    const auto* image = target.Get<ui::Image>();
    // The drawing settings come from the target's image, so that the same sprite fills the same
    // shape. A target without an image gets a simple one with its aspect kept.
    maskSelection->type = image ? image->type : ui::Image::Type::Simple;
    maskSelection->preserveAspect = image ? image->preserveAspect : true;
    maskSelection->pixelsPerUnitMultiplier = image ? image->pixelsPerUnitMultiplier : 1;
    maskButton->Rectangle().SetSize(target.Size());
}

void TutorialMasking::PlaceOverUI(const ui::RectTransform& target) {
    const engine::Rect local = target.LocalRect();
    const engine::Vec2 centre = target.GetObject().TransformPoint(local.Center());
    const ui::RectTransform* parent = maskSelection->Rectangle().ParentRect();
    if (!parent) return CentreHighlightOn(centre);
    // Scale before centring: a new scale shifts the middle when the pivot lies elsewhere.
    if (fitsTarget_) MatchScreenSize(target);
    CentreHighlightOn(parent->ScreenToWorld(target.WorldToScreen(centre)));
}

/// Whatever the highlight's pivot, the middle of its rectangle goes to the point.
void TutorialMasking::CentreHighlightOn(engine::Vec2 world) {
    engine::Object& highlight = maskSelection->GetObject();
    highlight.SetPosition(world);
    // The first step put the pivot on the point; this one takes back the distance from there to
    // the middle. With the point at 10 and the middle measured at 13, the position becomes 20 - 13
    // = 7 and the middle lands on 10.
    highlight.SetPosition(2.0f * world - maskSelection->Rectangle().WorldCenter());
}

/// A target that is shrunk (a book at the carousel's side) or still growing keeps the highlight at its size.
void TutorialMasking::MatchScreenSize(const ui::RectTransform& target) {
    engine::Object& highlight = maskSelection->GetObject();
    // Reset before measuring, or each frame's factor would build on the last. A highlight 200
    // pixels wide over a target shown at 150 gets 0.75.
    highlight.SetLocalScale(1);
    const float natural = maskSelection->Rectangle().ScreenRect().Width();
    const float shown = target.ScreenRect().Width();
    // A target that has not begun to grow has no width; the scale then stays 1.
    if (natural > 0 && shown > 0) highlight.SetLocalScale(shown / natural);
}

// Uses the target's position, not the middle of its rectangle, and leaves the scale alone. Without
// a hub, camera or parent the highlight stays where it is.
void TutorialMasking::PlaceOverWorld(const ui::RectTransform& target) {
    const GameManager* hub = GameManager::instance.Get();
    const ui::RectTransform* parent = maskSelection->Rectangle().ParentRect();
    if (!hub || !hub->mainCam || !parent) return;
    const engine::Vec2 world = target.GetObject().Position();
    const engine::Vec2 screen = hub->mainCam->WorldToScreenPoint(world);
    CentreHighlightOn(parent->ScreenToWorld(screen));
}
