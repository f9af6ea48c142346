/*
 * Builds what a level needs besides its room: the pouch listings, the hand with its tweezer, and
 * the effects of a drop. Pouch listings come about in two ways that share one builder: authored
 * ones are filled from the plan, while the template gives bare ones. The hand and the effects are
 * built once and handed over through the canvas or the return value. Measures are design pixels,
 * and effect canvases are scaled down to world units so that the same numbers hold beside the
 * room's sprites.
 */
#include "scenes/story/LevelPieces.h"

#include "engine/ui/ParticleImage.h"
#include "scenes/story/LevelRoom.h"
#include "scenes/theme/Theme.h"
#include "shell/effects/FeedbackEffects.h"
#include "story/pieces/StoryHand.h"
#include "story/screen/StoryCanvas.h"

namespace scenes {
namespace {

using engine::Ease;
using engine::Object;
using engine::Vec2;

// The size of a listing's place in the pouch, also kept as its originalSizeDelta.
constexpr Vec2 kPouchPlace{200, 230};
// The box that a piece must fit in the pouch; it leaves 18 pixels free at each side of the place
// and 20 above and below.
constexpr Vec2 kLargestSticker{164, 190};
/// A small piece is shown larger in the pouch, but not so large that it blurs.
constexpr float kMostEnlargement = 1.4f;
/// The tweezer grips this share of a piece's height below its middle.
constexpr float kGripShare = 0.34f;
/// Puts the hand's two lines at the pouch's top edge and a little way above it.
constexpr float kHandAnchorHeight = 960;
constexpr int kEffectsOrder = 1;

// Used for both the pouch picture and the one in the hand, so a piece keeps the same look when it
// is picked up.
void DressAsSticker(ui::Image& image) {
    image.preserveAspect = true;
    image.material.outlineFade = image.material.shadowFade = 1;
}

// Sets up only what every listing shares. The picture starts without a sprite, and guid and sizes
// stay at their defaults until someone fills them in.
void BuildListing(Object& object) {
    object.Add<ui::HitArea>();
    auto& listing = object.Add<StoryFurnitureListing>();
    listing.rectTransform = ui::RectOf(object).SetSizeDelta(kPouchPlace);
    listing.referenceTransform = ui::AddRect(object, "referenceTransform");
    listing.furnitureImage = theme::Picture(object, "furnitureImage", "");
    DressAsSticker(*listing.furnitureImage);
}

StoryFurnitureListing& AddListing(Object& holder, const LevelPlan::Piece& piece) {
    Object& object = holder.AddChild(piece.name);
    BuildListing(object);
    auto& listing = *object.Get<StoryFurnitureListing>();
    const engine::Sprite sprite = engine::LoadSprite(piece.picture.sprite);
    // The scale per axis at which the sprite would just fill the box.
    const Vec2 fit = kLargestSticker / sprite.Size();

    listing.guid = piece.guid;
    listing.isFlipped = piece.isFlipped;
    listing.originalSizeDelta = kPouchPlace;
    listing.worldSize = sprite.Size();
    // The smallest factor wins, which keeps the proportions. A sprite of 328 by 190 has fits of
    // 0.5 and 1 and is shown at 164 by 95; one of 50 by 50 would fit at 3.28, but stops at 1.4 and
    // is shown at 70 by 70.
    listing.bagSize = sprite.Size() * std::min({fit.x, fit.y, kMostEnlargement});
    // Measured on the smaller of the two heights, so the grip lies within the piece at either
    // size. A piece 380 high in the room and 190 in the pouch is gripped 64.6 below its middle.
    listing.handLocalPosition = {0, -kGripShare * std::min(listing.worldSize.y, listing.bagSize.y)};
    listing.furnitureImage->SetSprite(sprite);
    listing.furnitureImage->Rectangle().SetSizeDelta(listing.bagSize);
    return listing;
}

/// A canvas among the sprites and above the level screen, switched off until its effect plays.
Object& AddEffectCanvas(Object& holder, std::string name) {
    Object& effect = holder.AddChild(std::move(name));
    effect.SetActive(false);
    // Returns the inner canvas, not the object that was switched off; callers reach that one
    // through Parent().
    return ui::AddWorldCanvas(effect, "canvas", 1 / kPixelsPerLevelUnit, kEffectsOrder).GetObject();
}

ui::ParticleImage& AddBurst(Object& parent, std::string_view sprite, int count) {
    auto& burst = parent.Add<ui::ParticleImage>();
    burst.sprite = engine::LoadSprite(sprite);
    burst.colors = {theme::kButter, theme::kWhite, theme::kButter, theme::kRose};
    burst.lifetime = {0.5f, 0.8f};
    burst.startSize = {44, 84};
    burst.speed = {450, 950};
    burst.radius = 30;
    burst.drag = 4.5f;
    burst.rotationOverLifetime = {-160, 160};
    burst.sizeOverLifetime = {{0, 0.3f}, {0.2f, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}};
    burst.AddBurst(0, count);
    return burst;
}

StarEffectController& AddStars(Object& root) {
    auto& stars = root.AddChild("starEffectController").Add<StarEffectController>();
    Object& canvas =
        ui::AddWorldCanvas(stars.GetObject(), "canvas", 1 / kPixelsPerLevelUnit, kEffectsOrder).GetObject();
    // Here the switch sits on the particles below the canvas, not on the canvas's parent as in
    // AddEffectCanvas, and the burst turns it off again when it is done.
    stars.particleObject = canvas.AddChild("particleObject");
    stars.particleObject->SetActive(false);
    AddBurst(*stars.particleObject, "ui/sparkle", 16).deactivateWhenDone = true;
    return stars;
}

CrossEffectController& AddCross(Object& root) {
    auto& cross = root.AddChild("crossEffectController").Add<CrossEffectController>();
    Object& canvas = AddEffectCanvas(cross.GetObject(), "rb2D");
    theme::Picture(canvas, "cross", "play/cross");
    // The body belongs on the switched object above the canvas, so that the whole cross moves with
    // it. Without gravity it moves only as it is told to.
    cross.rb2D = canvas.Parent()->Add<engine::RigidBody>();
    cross.rb2D->gravityScale = 0;
    return cross;
}

MarkEffectController& AddMark(Object& root) {
    auto& mark = root.AddChild("markEffectController").Add<MarkEffectController>();
    Object& canvas = AddEffectCanvas(mark.GetObject(), "animator");
    AddBurst(canvas.AddChild("sparkles"), "ui/sparkle", 10);
    auto& ring = theme::Picture(canvas, "ring", "play/found");

    mark.animator = canvas.Parent()->Add<engine::Animator>();
    // The ring pops up to full size in 0.3 seconds, holds until 0.7, then swells a little while it
    // fades out by 1.
    mark.animator->AddState(mark.animator->defaultState = "Found")
        .Scale(ring.GetObject(), {{0, 0.3f}, {0.3f, 1, Ease::OutBack}, {0.7f, 1}, {1, 1.15f}})
        .Alpha(ring, {{0, 1}, {0.7f, 1}, {1, 0}});
    return mark;
}

}  // namespace

engine::Template ListingTemplate() { return {"listing", BuildListing}; }

ListingList AddListings(Object& root, const LevelPlan& plan) {
    Object& holder = root.AddChild("allListing");
    // One inactive parent hides all the authored listings at once.
    holder.SetActive(false);
    ListingList listings;
    for (const LevelPlan::Piece& piece : plan.pieces) listings.emplace_back(AddListing(holder, piece));
    return listings;
}

StoryHand& AddHand(ui::RectTransform& layer) {
    auto& anchor =
        ui::AddRect(layer.GetObject(), "handAnchor").Place(ui::anchor::kBottom, {0, kHandAnchorHeight}, {0, 0});
    Object& object = ui::AddRect(anchor.GetObject(), "decorateHand").GetObject();
    auto& hand = object.Add<StoryHand>();
    hand.furnitureImage = theme::Picture(object, "furnitureImage", "", theme::Fill());
    DressAsSticker(*hand.furnitureImage);

    auto& tweezer = theme::Picture(object, "visualTransform", "play/tweezers");
    // The sprite's own pivot becomes the point about which the tweezer is placed and turned,
    // instead of the middle of its rectangle.
    hand.visualTransform = tweezer.Rectangle().SetPivot(tweezer.GetSprite().Pivot());
    return hand;
}

void AddFeedbackEffects(Object& root, StoryCanvas& canvas) {
    canvas.starEffectController = AddStars(root);
    canvas.crossEffectController = AddCross(root);
    canvas.markEffectController = AddMark(root);
}

}  // namespace scenes
