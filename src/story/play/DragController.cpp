// Reading the touches: from a press to a piece in the hand.
#include "story/play/DragController.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/scene/Application.h"
#include "shell/audio/AudioManager.h"
#include "shell/pointer/CheckInputUI.h"
#include "shell/popups/GamePopUp.h"
#include "shell/settings/SettingsManager.h"
#include "story/pieces/StoryHand.h"
#include "story/play/DragRules.h"
#include "story/screen/FurnitureBag.h"
#include "story/screen/StoryCanvas.h"

using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;

void DragController::Start() { minDistance = drag::PickUpDistance(engine::Screen().dpi); }

void DragController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) HandleTouchEnded();
}

void DragController::OnApplicationPause(bool isPaused) {
    if (isPaused) HandleTouchEnded();
}

void DragController::Update() {
    // Without focus a finger's lift may go unseen, so the touch counts as ended.
    if (!engine::App().IsFocused()) return HandleTouchEnded();
    TickAdsTimer();
    if (IsInputStopped() || !StepBeforeInput()) return WatchHoldingFinger();
    // The flag was set in a frame when input was stopped; the exchange clears it even if the hand
    // has been emptied since, so an old loss cannot send back a later piece.
    if (std::exchange(hasLostFinger_, false) && state == State::Moving) ForceReturnHeldItem();

    HandlePinchZoom();
    // While a piece is flying, touches are not read, so no second piece can be picked up.
    if (IsFlying())
        UpdateReturn();
    else if (engine::Input().TouchCount() > 0)
        ReadTouch(engine::Input().Touches().front());
}

bool DragController::IsInputStopped() const { return pause || levelCompleted || IsShowing(SettingsManager::instance); }

/// While the input is stopped nobody sees a finger lift, and its piece would hang in the hand for good.
void DragController::WatchHoldingFinger() {
    const auto isHolding = [this](const Touch& touch) { return touch.fingerId == fingerId && !touch.IsOver(); };
    if (state == State::Moving && std::ranges::none_of(engine::Input().Touches(), isHolding)) hasLostFinger_ = true;
}

void DragController::ReadTouch(const Touch& touch) {
    if (touch.IsOver()) {
        // Lifting a finger other than the tracked one must not drop the piece.
        if (touch.fingerId != fingerId) return;
        HandleTouchEnded();
    } else if (touch.phase == TouchPhase::Began) {
        // Taken once at the press and kept for the whole drag, so a drag that began over the UI
        // does not start panning the room when it leaves it.
        raycastDetector = CheckInputUI::IsMouseOverUIWithIgnore(touch.position);
        HandleTouchBegan(touch);
    } else if (touch.phase == TouchPhase::Moved) {
        HandleTouchMoved(touch);
    }

    // Comes after the touch is handled, so a piece picked up in this frame is already followed in
    // it.
    if (state == State::Moving)
        HandleHold();
    else
        HandlePanning();
}

void DragController::HandleTouchBegan(const Touch& touch) {
    tracking = engaged = false;
    // Cleared on every press; a press that meets no listing leaves it null, which HandlePanning
    // requires before it moves the room.
    pressedFurnitureListing = nullptr;
    parentScroll = nullptr;
    TryEngageFurnitureListing(touch);
}

void DragController::TryEngageFurnitureListing(const Touch& touch) {
    ui::Raycast(touch.position, _raycastResults);
    // Hits are tried in order and the first match ends the search. A listing with a blank guid is
    // not a piece, but may still lead to the pouch it lies in.
    for (const engine::Object* hit : _raycastResults) {
        auto* listing = hit->Get<StoryFurnitureListing>();
        if (listing && !engine::IsBlank(listing->guid)) return Press(*listing, touch);
        if (auto* widget = hit->GetInParent<FurnitureBag>()) return PressPouchWidget(*widget, touch);
    }
}

void DragController::Track(const Touch& touch) {
    startPos = touch.position;
    fingerId = touch.fingerId;
    tracking = true;
}

void DragController::Press(StoryFurnitureListing& listing, const Touch& touch) {
    Track(touch);
    pressedFurnitureListing = listing;
    parentScroll = listing.GetObject().GetInParent<ui::ScrollView>();
}

bool DragController::QualifiesUp(Vec2 delta) const { return drag::IsPickUp(delta, minDistance); }

void DragController::HandleTouchMoved(const Touch& touch) {
    // One press yields at most one pick-up: engaged stays set until the touch ends or a new one
    // begins.
    if (!tracking || engaged || !pressedFurnitureListing || touch.fingerId != fingerId) return;
    if (!QualifiesUp(touch.position - startPos)) return;
    engaged = true;
    // Stops the pouch from scrolling under the same finger; HandleTouchEnded switches it on again.
    if (parentScroll) parentScroll->SetEnabled(false);
    HandleSpawn(*pressedFurnitureListing);
    startPos = touch.position;
}

// Also runs on every frame without focus, so each step has to bear being repeated with nothing
// held or pressed.
void DragController::HandleTouchEnded() {
    UnlockPouch();
    HandlePlace();
    tracking = engaged = false;
    // Only a state that is still Moving falls back to Panning; another state set by HandlePlace is
    // kept.
    if (state == State::Moving) state = State::Panning;
}

void DragController::UnlockPouch() const {
    if (parentScroll) parentScroll->SetEnabled(true);
}

void DragController::HandlePanning() {
    const bool isFree = !currentItemHeld && state == State::Panning && !pressedFurnitureListing;
    if (isFree && !raycastDetector && CanMoveRoom()) PanRoom();
}

void DragController::HandlePinchZoom() {
    const auto touches = engine::Input().Touches();
    // A pinch takes exactly two fingers and an empty hand, so a second finger cannot zoom the room
    // while a piece is held.
    if (touches.size() != 2 || currentItemHeld || !CanMoveRoom()) return;
    PinchRoom(touches[0], touches[1]);
    // The hand is scaled with the room, so a piece picked up next appears at the room's zoom.
    Hand().GetObject().SetLocalScale(Zoom());
    state = State::Panning;
}

void DragController::CenterLayout() const {
    layout->SetPosition(Vec2(0));
    layout->SetLocalScale(1);
    parallax->SetPosition(Vec2(0));
    Hand().GetObject().SetLocalScale(1);
}

StoryHand& DragController::Hand() const { return *gameplayCanvas->decorateHand; }

void DragController::HandleSpawn(StoryFurnitureListing& listing) { TakeInHand(listing); }

void DragController::TakeInHand(StoryFurnitureListing& listing) {
    AudioManager::PlaySFX("pick");
    Hand().Hold(listing);
    HandlePick(listing);
}

void DragController::HandlePick(StoryFurnitureListing& listing) {
    engine::Object& hand = Hand().GetObject();
    // For a flipped piece at zoom 1.5 the hand gets (-1.5, 1.5) and the tweezers inside it (-1,
    // 1), which together give (1.5, 1.5): the picture is mirrored, the tweezers are not.
    hand.SetLocalScale(listing.FullScale() * Zoom());
    Hand().visualTransform->GetObject().SetLocalScale(listing.FullScale());  // mirrored twice, so not at all
    hand.SetPosition(UsesPouchList() ? Vec2(listing.GetObject().Position()) : HomeOfHeldPiece());
    velocity = {0, 0};
    currentItemHeld = Hand().rectTransform;
    // From now on ReadTouch calls HandleHold instead of HandlePanning, and WatchHoldingFinger
    // looks out for a lost finger.
    state = State::Moving;
}
