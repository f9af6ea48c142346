#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "shell/effects/HorizontalScrollToTarget.h"

class StoryFurnitureListing;
class StoryFurnitureWorld;

/// The lessons inside a level: a hand that travels from a piece in the pouch to its place, once for a hint or again
/// and again until the player picks the piece up, and the lesson that spotlights the hint button. The guess play and
/// the level screen call it. In the testers' mode it switches itself off and is never found.
class TutorialLevel : public engine::Component {
public:
    static constexpr float kPassDelay = 0.25f;
    static constexpr float kGrowSeconds = 0.4f, kTravelSeconds = 2, kShrinkSeconds = 0.4f, kHandScale = 1.1f;

    static inline engine::Ref<TutorialLevel> instance;

    engine::Ref<HorizontalScrollToTarget> horizontalScrollToTarget;
    engine::Ref<StoryFurnitureWorld> placement;
    engine::Ref<StoryFurnitureListing> listing;
    /// In the level's world.
    engine::Ref<engine::Object> handObject;
    /// A pass is on its way or playing.
    bool isHandShowing = false;

    engine::Ref<ui::Image> showHintTutorialImage;
    engine::Ref<engine::Object> showHintTutorialObject;
    engine::Ref<ui::CanvasGroup> showHintTutorialCanvasGroup;
    engine::Ref<engine::Object> showHintTutorialHandObject;
    float showHintFTUEFadeInDuration = 0.4f, showHintFTUEFadeOutDuration = 0.25f;
    bool lockGuessStoryInputDuringShowHintFTUE = true;
    engine::Vec2 showHintTutorialHandOffset{0, 120};
    float showHintTutorialHandMoveDistance = 20, showHintTutorialHandMoveDuration = 0.6f;
    bool isShowHintFTUEActive = false;

    // The guide hand.
    void ShowForTargets(StoryFurnitureWorld* worldTarget, StoryFurnitureListing* listingTarget);
    void ShowLoopForTargetsUntilListingPickup(StoryFurnitureWorld* worldTarget, StoryFurnitureListing* listingTarget);
    /// A piece was taken from the pouch, or picked up where it floated.
    void NotifyListingPickedUp(StoryFurnitureListing* pickedListing);
    /// The held piece floats, or has flown back to the pouch.
    void NotifyListingInteractionFinished();
    void CancelHand();

    // The lesson of the hint button.
    /// True when the lesson shows; false, with a warning, when it cannot.
    bool ShowHintTutorialFTUE();
    bool ShouldLockGuessStoryInputForShowHintFTUE() const {
        return lockGuessStoryInputDuringShowHintFTUE && isShowHintFTUEActive;
    }

    /// What a request for the hand logs when it is turned down.
    struct Refusals {
        std::string_view withoutTargets, duringLesson;
    };

private:
    void Awake() override;

    bool StartHandSequence(StoryFurnitureWorld* worldTarget, StoryFurnitureListing* listingTarget, bool repeat,
                           const Refusals& refusals);
    void HideHandNow();
    void BeginPass();
    void PlayPass();
    void EndPass();
    bool ShouldRepeat() const;
    bool AreTrackedTargetsValid() const;
    void ForgetLoop();

    void CompleteShowHintFTUE();
    void FadeOverlayOut();
    void StartBobbingHand();
    void StopBobbingHand();
    engine::Vec2 BobbingHandRest(const ui::RectTransform& hand) const;

    bool _loopHandUntilTrackedListingPickup = false;
    bool _loopHandPausedUntilInteractionEnds = false;
    engine::Ref<StoryFurnitureWorld> _loopHandPlacementTarget;
    engine::Ref<StoryFurnitureListing> _loopHandListingTarget;
    engine::Vec2 _showHintTutorialHandCachedAnchoredPosition{0, 0};
};
