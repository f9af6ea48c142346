// Misses: low down a piece flies back into the pouch, over the room it floats until it is picked up again.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "home/tutorials/TutorialLevel.h"
#include "story/guess/GuessStoryController.h"
#include "story/pieces/StoryHand.h"
#include "story/screen/FurnitureBag.h"

using engine::Vec2;

namespace {

/// The bob is slower than the tilt, so that the two never settle into one rhythm.
constexpr float kBobToTiltSpeed = 0.7f;

}  // namespace

// Floating pieces keep swaying while a lesson locks the input; the result is false only during
// that lock.
bool GuessStoryController::StepBeforeInput() {
    UpdateFloatingItems();
    TryBeginBedroomShowHintFTUE();
    return !TutorialLevel::instance || !TutorialLevel::instance->ShouldLockGuessStoryInputForShowHintFTUE();
}

void GuessStoryController::HandleTouchBegan(const engine::Touch& touch) {
    // A floating piece within reach takes the touch before pouch or room can.
    if (!TryPickUpFloatingItem(touch)) StageController::HandleTouchBegan(touch);
}

void GuessStoryController::PressPouchWidget(FurnitureBag& widget, const engine::Touch& touch) {
    if (spawnedFurnitureList.empty()) return;
    widget.BouncePouch();
    Track(touch);
}

void GuessStoryController::HandleSpawn(StoryFurnitureListing& listing) {
    if (TutorialLevel::instance) TutorialLevel::instance->NotifyListingPickedUp(&listing);
    TakeInHand(listing);
    // Makes `HeldOffset` use the ordinary offset, which a piece picked up from the air does not.
    _pickedFromFloat = false;
}

void GuessStoryController::HandleFailedRelease() {
    // The height is that of the held piece on the canvas, not of the finger; exactly on the
    // threshold still counts as low.
    if (currentItemHeld->AnchoredPosition().y <= snapBackThresholdY)
        BeginSnapBackToSlot();
    else
        LeaveFloating();
}

void GuessStoryController::BeginSnapBackToSlot() {
    if (!pressedFurnitureListing) return;
    UnlockPouch();
    ReopenPouchPlace();
    state = State::Failed;
    BeginReturnTo(HomeOfHeldPiece());
    // The finger is let go at once, but the lesson hears of it only in `OnReturnArrived`, when the
    // piece has landed.
    tracking = engaged = false;
}

void GuessStoryController::OnReturnArrived(Vec2 goal) {
    Hand().GetObject().SetLocalRotation(0);
    StageController::OnReturnArrived(goal);
    if (TutorialLevel::instance) TutorialLevel::instance->NotifyListingInteractionFinished();
}

void GuessStoryController::LeaveFloating() {
    // Listing and position are taken first, since the hand is released and the held piece
    // forgotten below.
    StoryFurnitureListing& listing = *pressedFurnitureListing;
    const Vec2 position = currentItemHeld->GetObject().Position();
    // `floatTime` starts at 0, where both sines are 0, so the piece begins to float without a
    // jump.
    _floatingItems.push_back({listing, SpawnFloatingVisual(listing, position), position});
    Hand().Release();
    listing.RemoveListing();
    ForgetHeldPiece();
    if (TutorialLevel::instance) TutorialLevel::instance->NotifyListingInteractionFinished();
    engine::log::Info("[GuessStory] Item now floating. Total floating: {}", _floatingItems.size());
}

ui::RectTransform& GuessStoryController::SpawnFloatingVisual(const StoryFurnitureListing& listing,
                                                             Vec2 position) const {
    const engine::Object& hand = Hand().GetObject();
    ui::Image& image = ui::AddImage(*hand.Parent(), "Float_" + listing.guid, listing.furnitureImage->GetSprite());
    image.material = listing.furnitureImage->material;
    image.preserveAspect = true;
    // Touches find floating pieces by distance, so the image need not catch them and does not
    // block what lies behind it.
    image.raycastTarget = false;
    image.Rectangle().SetSizeDelta(listing.worldSize);

    engine::Object& visual = image.GetObject();
    visual.SetSiblingIndex(hand.SiblingIndex());  // under whatever is carried past it
    visual.SetPosition(position);
    visual.SetLocalScale(listing.FullScale() * Zoom());
    return image.Rectangle();
}

void GuessStoryController::UpdateFloatingItems() {
    // Visuals may have been destroyed elsewhere; dropping them first lets the loop use the rest
    // unchecked.
    std::erase_if(_floatingItems, [](const FloatingItemData& item) { return !item.visual; });
    for (FloatingItemData& item : _floatingItems) {
        item.floatTime += engine::Time().deltaTime;
        // At a speed of 1.8 a full tilt takes about 3.5 seconds and a full bob about 5.
        const float phase = item.floatTime * _floatSpeed;
        engine::Object& visual = item.visual->GetObject();
        visual.SetLocalRotation(_floatMaxAngle * std::sin(phase));
        // Offset from the fixed base and not from the current position, so the bob cannot drift.
        visual.SetPosition(item.basePosition + Vec2{0, _floatBobAmount * std::sin(kBobToTiltSpeed * phase)});
    }
}

bool GuessStoryController::TryPickUpFloatingItem(const engine::Touch& touch) {
    const auto item = NearestFloatingItem(mainCamera->ScreenToWorldPoint(touch.position));
    if (item == _floatingItems.end()) return false;
    // What is still needed is taken out before the visual is destroyed and the entry erased, which
    // makes `item` invalid.
    StoryFurnitureListing& listing = *item->listing;
    const Vec2 position = item->visual->GetObject().Position();
    item->visual->GetObject().Destroy();
    _floatingItems.erase(item);

    listing.ResetListing();
    Press(listing, touch);
    if (TutorialLevel::instance) TutorialLevel::instance->NotifyListingPickedUp(&listing);
    TakeInHand(listing);
    // The hand starts where the piece was floating, so it does not leap to the finger.
    Hand().GetObject().SetPosition(position);
    // Set after `TakeInHand`, and makes `HeldOffset` return `floatPickupOffset` for as long as
    // this piece is carried.
    _pickedFromFloat = engaged = true;
    return true;
}

GuessStoryController::FloatingItems::iterator GuessStoryController::NearestFloatingItem(Vec2 point) {
    auto nearest = _floatingItems.end();
    // The reach shrinks to each nearer piece found. From 1.2, pieces at 1.0 and 0.6 give the
    // second; one at exactly 1.2 is out of reach, and of two equally near the one that floated
    // first wins.
    float reach = _floatReengageRadius;
    for (auto item = _floatingItems.begin(); item != _floatingItems.end(); ++item) {
        if (!item->visual) continue;
        const float distance = glm::distance(point, Vec2(item->visual->GetObject().Position()));
        if (distance >= reach) continue;
        reach = distance;
        nearest = item;
    }
    return nearest;
}

void GuessStoryController::ClearFloatingItems() {
    // Visual and listing are tested separately because either may already be gone. Each surviving
    // listing is reset and gets its pouch place back, so no missed piece is lost with its visual.
    for (const FloatingItemData& item : _floatingItems) {
        if (item.visual) item.visual->GetObject().Destroy();
        if (!item.listing) continue;
        item.listing->ResetListing();
        item.listing->OpenPlace();
    }
    _floatingItems.clear();
}
