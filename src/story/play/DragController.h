#pragma once

#include <vector>

#include "engine/motion/Curve.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/ScrollView.h"
#include "story/pieces/StoryFurnitureListing.h"
#include "story/pieces/StoryFurnitureWorld.h"
#include "story/play/RoomController.h"

class FurnitureBag;
class StoryCanvas;
class StoryHand;

/// The second layer of a story controller: it reads the first finger, lifts a piece out of the pouch, carries it,
/// tests the drop, and flies the piece to its slot or back. What a miss leads to is up to the kind of play.
class DragController : public RoomController {
public:
    /// `Floating` is never entered: a floating piece leaves the controller free.
    enum class State { Panning, Moving, Failed, Successful, Floating };

    engine::Ref<StoryCanvas> gameplayCanvas;
    engine::LayerMask furnitureMask = engine::kAllLayers;

    // Carrying.
    float smoothDamp = 0.1f;
    /// From the finger to the held piece.
    engine::Vec2 inputOffset{0, 1};
    /// The hand's anchored y above which a piece is over the room.
    float snapBackThresholdY = -375;

    // Flying.
    float arriveThreshold = 0.01f;
    float returnTimeout = 1.5f;
    float farDistance = 5;
    float slowSmooth = 0.35f, fastSmooth = 0.05f;
    engine::Curve accelCurve = engine::Curve::EaseInOut(0, 0.5f, 1, 2);
    bool snapReturnImmediately = false;

    /// Each stops the input: the first while an ad prompt shows, the second for good.
    bool pause = false, levelCompleted = false;

    State state = State::Panning;
    /// The hand's rectangle, while a piece is held or flying.
    engine::Ref<ui::RectTransform> currentItemHeld;
    engine::Ref<StoryFurnitureListing> pressedFurnitureListing;
    engine::Ref<StoryFurnitureWorld> detectedFurniturePlacement;
    /// A press is being followed; it has become a pick-up.
    bool tracking = false, engaged = false;
    int fingerId = 0;
    engine::Vec2 startPos{0};
    engine::Ref<ui::ScrollView> parentScroll;
    /// The touch began on a part of the screen that keeps it from the room.
    bool raycastDetector = false;
    /// How many pixels a press must rise to pick its piece up.
    float minDistance = 0;
    engine::Vec2 inputPosition{0}, velocity{0};
    std::vector<engine::Collider*> hitColliderList;

    virtual void HandleTouchBegan(const engine::Touch& touch);
    void HandleTouchMoved(const engine::Touch& touch);
    void HandleTouchEnded();
    void TryEngageFurnitureListing(const engine::Touch& touch);
    bool QualifiesUp(engine::Vec2 delta) const;
    void HandlePanning();
    void HandlePinchZoom();
    /// Puts the room back in the middle, at its own size.
    void CenterLayout() const;

    virtual void HandleSpawn(StoryFurnitureListing& listing);
    void HandlePick(StoryFurnitureListing& listing);
    void HandleHold();
    void HandleVisual() const;
    void HandleEdgeAutoScroll();

    void HandlePlace();
    void HandleSuccessfulRelease();
    virtual void HandleFailedRelease() = 0;
    void BeginReturnTo(engine::Vec2 goal);
    void UpdateReturn();
    virtual void OnReturnArrived(engine::Vec2 goal);
    /// Ends a hold or a flight at once, with the piece back where it came from.
    void ForceReturnHeldItem();

protected:
    /// For point queries.
    static inline std::vector<engine::Collider*> _stickerHitBuffer;

    void Start() override;
    void Update() override;
    void OnDisable() override { HandleTouchEnded(); }
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;

    /// Runs in every frame that has the focus, whether the input is stopped or not.
    virtual void TickAdsTimer() = 0;
    /// Runs in every frame in which the input is not stopped; false keeps the touches from being read all the same.
    virtual bool StepBeforeInput() { return true; }
    virtual bool CanMoveRoom() const { return true; }
    /// False when the pieces come out of the pouch widget, and have no place of their own in the pouch.
    virtual bool UsesPouchList() const { return true; }
    virtual engine::Vec2 HeldOffset() const { return inputOffset; }
    virtual void PressPouchWidget(FurnitureBag& widget, const engine::Touch& touch) = 0;

    StoryHand& Hand() const;
    void Track(const engine::Touch& touch);
    void Press(StoryFurnitureListing& listing, const engine::Touch& touch);
    void TakeInHand(StoryFurnitureListing& listing);
    /// Opens the held piece's place in the pouch at once, so that its middle is known.
    void ReopenPouchPlace() const;
    /// Where the held piece came from.
    engine::Vec2 HomeOfHeldPiece() const;
    void ForgetHeldPiece();
    void UnlockPouch() const;

private:
    bool IsInputStopped() const;
    bool IsFlying() const { return state == State::Failed || state == State::Successful; }
    void WatchHoldingFinger();
    void ReadTouch(const engine::Touch& touch);
    StoryFurnitureWorld* FindSlotUnderHand();

    bool _isReturning = false;
    float _returnElapsed = 0;
    engine::Vec2 _returnVel{0}, _returnPosition{0};
    ui::RaycastHits _raycastResults;
    bool hasLostFinger_ = false;
};
