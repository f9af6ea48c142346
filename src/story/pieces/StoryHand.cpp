/*
 * Puts a listing's picture into the hand and flies the tweezers in and out around it. Hold hides
 * the picture in the pouch while the hand shows it; Release shows it there again and then empties
 * the hand through Place, which on its own leaves the pouch place empty.
 */
#include "story/pieces/StoryHand.h"

#include "story/pieces/StoryFurnitureListing.h"

namespace {

constexpr engine::Vec2 kEmptySize{100, 100};

}  // namespace

void StoryHand::Awake() {
    rectTransform = ui::RectOf(GetObject());
    material = &furnitureImage->material;
    if (!tweezorCanvasGroup) tweezorCanvasGroup = visualTransform->GetObject().GetOrAdd<ui::CanvasGroup>();
}

void StoryHand::Start() {
    furnitureImage->SetEnabled(false);
    visualTransform->GetObject().SetActive(false);
}

void StoryHand::Hold(StoryFurnitureListing& listing) {
    furnitureListing = listing;
    furnitureImage->SetSprite(listing.furnitureImage->GetSprite());
    furnitureImage->SetEnabled(true);
    rectTransform->SetSizeDelta(listing.originalSizeDelta);
    // Needs furnitureListing already set, because ShowTweezer takes the grip from it and does
    // nothing without it.
    ShowTweezer();
    listing.RemoveListing();
}

void StoryHand::Release() {
    // Must come before Place, which forgets the listing.
    if (furnitureListing) furnitureListing->ResetListing();
    Place();
}

void StoryHand::Place() {
    furnitureImage->SetSprite({});
    furnitureImage->SetEnabled(false);
    rectTransform->SetSizeDelta(kEmptySize);
    furnitureListing = nullptr;
    TweezorFlyOut();
}

void StoryHand::ShowTweezer() {
    if (!furnitureListing) return;
    engine::Object& tweezer = visualTransform->GetObject();
    const engine::Vec2 grip = furnitureListing->handLocalPosition;
    // Starts below the grip and rises to it: with a grip at y 20 and an offset of 60, from -40 to
    // 20.
    tweezer.SetLocalPosition(grip - engine::Vec2{0, tweezorFlyOffset});
    tweezorCanvasGroup->SetAlpha(0);
    tweezer.SetActive(true);

    // A fly-out still running would otherwise keep pulling the tweezers down and switch them off
    // at its end.
    engine::CancelTweens(tweezer);
    Animate(tweezer).MoveLocalY(grip.y, tweezorFlyDuration).SetEase(engine::Ease::OutCubic);
    Animate(tweezer).Fade(*tweezorCanvasGroup, 1, tweezorFlyDuration).SetEase(engine::Ease::OutCubic);
}

void StoryHand::TweezorFlyOut() {
    engine::Object& tweezer = visualTransform->GetObject();
    engine::CancelTweens(tweezer);
    // Measured from where the tweezers are now, so a fly-in that was cut short turns back without
    // a jump.
    Animate(tweezer)
        .MoveLocalY(tweezer.LocalPosition().y - tweezorFlyOffset, tweezorFlyDuration)
        .SetEase(engine::Ease::InCubic);
    Animate(tweezer)
        .Fade(*tweezorCanvasGroup, 0, tweezorFlyDuration)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([&tweezer] { tweezer.SetActive(false); });
}

std::string StoryHand::ContentId() const { return furnitureListing ? furnitureListing->guid : ""; }

void StoryHand::UpdateEffect(float t) const {
    material->SetFloat("_ShadowFade", t);
    material->SetFloat("_OuterOutlineFade", t);
}
