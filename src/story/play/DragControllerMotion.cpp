// The piece in the hand: carried, dropped, flown to its goal.
#include "engine/motion/SmoothDamp.h"
#include "engine/scene/Time.h"
#include "engine/ui/Layout.h"
#include "shell/audio/AudioManager.h"
#include "shell/effects/FeedbackEffects.h"
#include "story/pieces/StoryHand.h"
#include "story/play/DragController.h"
#include "story/play/DragRules.h"
#include "story/screen/FurnitureBag.h"
#include "story/screen/StoryCanvas.h"

using engine::Vec2;

namespace {

// In world units; small enough that the test is nearly a point, so the slot must lie under the
// hand's own position and not merely near the edge of the piece.
constexpr float kDropRadius = 0.01f;
constexpr float kSlowestFlight = 10, kFastestFlight = 60;
// Keeps the division in UpdateReturn finite when farDistance is set to zero or less.
constexpr float kLeastFarDistance = 0.0001f;

}  // namespace

// Uses scaled time, unlike the flight. The hand moves before HandleVisual runs, because the
// piece's size is worked out from the hand's new anchored position.
void DragController::HandleHold() {
    if (!currentItemHeld || !mainCamera) return;
    engine::Object& hand = currentItemHeld->GetObject();
    inputPosition = PointerInWorld() + HeldOffset();
    const Vec2 position = engine::SmoothDamp(Vec2(hand.Position()), inputPosition, velocity, smoothDamp,
                                             engine::kNoSpeedLimit, engine::Time().deltaTime);
    hand.SetPosition(engine::Vec3{position, 0});
    HandleVisual();
    HandleEdgeAutoScroll();
}

void DragController::HandleVisual() const {
    if (!currentItemHeld || !pressedFurnitureListing) return;
    const StoryFurnitureListing& listing = *pressedFurnitureListing;
    // With the default upper line of -375, a hand at -555 is 0.8 of the way to the lower line at
    // -600, and 0.8 to the fifth power gives a share of about 0.33. At -600 the share is 1, and
    // the piece has its full bagSize.
    const float share = drag::PouchShare(currentItemHeld->AnchoredPosition().y, snapBackThresholdY);
    currentItemHeld->SetSizeDelta(engine::Lerp(listing.worldSize, listing.bagSize, share));
    // In flight the place in the pouch is left as it is: the goal was fixed when the flight began
    // and would not follow a shifting layout.
    if (!_isReturning && UsesPouchList()) listing.OpenPlace(share);
}

void DragController::HandleEdgeAutoScroll() {
    if (currentItemHeld) ScrollRoomAtEdge(currentItemHeld->GetObject().Position());
}

// Only a piece in the Moving state can be dropped, so a second release during a flight does
// nothing. The state is set before the release handler runs, because OnReturnArrived later chooses
// between placing and releasing by it.
void DragController::HandlePlace() {
    if (!currentItemHeld || !pressedFurnitureListing || state != State::Moving) return;
    detectedFurniturePlacement = FindSlotUnderHand();
    if (detectedFurniturePlacement) {
        AudioManager::PlaySFX("place");
        state = State::Successful;
        HandleSuccessfulRelease();
    } else {
        AudioManager::PlaySFX("release");
        state = State::Failed;
        HandleFailedRelease();
    }
}

// Takes the first slot that accepts the piece, in the order in which the query lists the
// colliders. Colliders without a slot, and slots for other pieces, are passed over.
StoryFurnitureWorld* DragController::FindSlotUnderHand() {
    engine::Physics().OverlapCircle(currentItemHeld->GetObject().Position(), kDropRadius, hitColliderList,
                                    furnitureMask);
    for (const engine::Collider* collider : hitColliderList) {
        auto* slot = collider->Get<StoryFurnitureWorld>();
        if (slot && slot->Accepts(pressedFurnitureListing->guid)) return slot;
    }
    return nullptr;
}

void DragController::HandleSuccessfulRelease() {
    BeginReturnTo(detectedFurniturePlacement->GetDeterminedWorldCenter());
    gameplayCanvas->starEffectController->Activate(currentItemHeld->GetObject().Position());
}

// The flight starts from rest and keeps this one goal to its end. The scroll is stopped so that
// its momentum does not carry the pouch on while a piece is flying.
void DragController::BeginReturnTo(Vec2 goal) {
    _returnPosition = goal;
    _returnElapsed = 0;
    _isReturning = true;
    _returnVel = inputPosition = {0, 0};
    if (parentScroll) parentScroll->StopMovement();
}

// Runs on unscaled time, so a flight also ends while the game's time stands still. Smoothing time
// and speed limit both depend on the distance left. With the default values, a piece 5 or more
// units away has a haste of 0.5, hence a smoothing time of 0.2 and a limit of 35; at the goal
// these are 0.05 and 60.
void DragController::UpdateReturn() {
    if (!_isReturning || !currentItemHeld) return;
    const float seconds = engine::Time().unscaledDeltaTime;
    _returnElapsed += seconds;

    engine::Object& hand = currentItemHeld->GetObject();
    const Vec2 from = hand.Position();
    const float nearness = 1 - glm::distance(from, _returnPosition) / std::max(farDistance, kLeastFarDistance);
    const float haste = engine::Clamp01(accelCurve.Evaluate(engine::Clamp01(nearness)));
    const Vec2 to = engine::SmoothDamp(from, _returnPosition, _returnVel, engine::Lerp(slowSmooth, fastSmooth, haste),
                                       engine::Lerp(kSlowestFlight, kFastestFlight, haste), seconds);
    hand.SetPosition(to);
    HandleVisual();

    // The timeout guarantees an end even if the piece never comes within the threshold;
    // OnReturnArrived then sets it exactly on the goal.
    if (glm::distance(to, _returnPosition) <= arriveThreshold || _returnElapsed >= returnTimeout)
        OnReturnArrived(_returnPosition);
}

void DragController::OnReturnArrived(Vec2 goal) {
    if (!currentItemHeld || !pressedFurnitureListing) return;
    currentItemHeld->GetObject().SetPosition(goal);
    if (state == State::Successful) {
        Hand().Place();
        // Out of the pouch first: the placement asks what is left in it.
        if (UsesPouchList()) pressedFurnitureListing->GetObject().SetActive(false);
        detectedFurniturePlacement->Place();
    } else {
        Hand().Release();
        if (UsesPouchList()) pressedFurnitureListing->OpenPlace();
    }
    // Must come last, since the branches above still read the state and the references that this
    // clears.
    ForgetHeldPiece();
}

// Setting Failed makes OnReturnArrived take the release branch, so even a piece already flying to
// a slot goes back and nothing is placed.
void DragController::ForceReturnHeldItem() {
    if (!currentItemHeld || !pressedFurnitureListing) return;
    tracking = engaged = false;
    state = State::Failed;
    UnlockPouch();
    if (!snapReturnImmediately) ReopenPouchPlace();
    OnReturnArrived(HomeOfHeldPiece());
}

void DragController::ReopenPouchPlace() const {
    if (!UsesPouchList()) return;
    pressedFurnitureListing->OpenPlace();
    // The layout is brought up to date here, so that HomeOfHeldPiece reads the centre of the
    // reopened place and not that of the closed one.
    ui::UpdateLayout();
}

Vec2 DragController::HomeOfHeldPiece() const {
    if (UsesPouchList()) return pressedFurnitureListing->GetDeterminedWorldCenter();
    return gameplayCanvas->furnitureBag->GetDeterminedWorldCenter();
}

// With the references gone, HandleHold, UpdateReturn and HandlePlace return at once until another
// piece is taken.
void DragController::ForgetHeldPiece() {
    currentItemHeld = nullptr;
    pressedFurnitureListing = nullptr;
    detectedFurniturePlacement = nullptr;
    inputPosition = _returnPosition = _returnVel = {0, 0};
    _isReturning = false;
    _returnElapsed = 0;
    state = State::Panning;
    raycastDetector = true;  // a touch that began during the flight was never looked at, so it pans nothing
}
