/*
 * Builds the part of a level that lives in the world: the sky, the room picture and a slot for
 * each piece. Positions from the plan are divided by kPixelsPerLevelUnit on their way into the
 * scene. A slot is a picture with a collider, and optionally extras that fade in and a looping
 * motion, both left switched off here. Look-alikes are linked in a second pass, once all the slots
 * exist.
 */
#include "scenes/story/LevelRoom.h"

#include <numbers>

#include "engine/physics/Collider.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Vec2;

/// Overlap queries answer nearest first, so a piece in front is given a smaller z.
constexpr float kDepthPerOrder = -0.01f;
constexpr float kExtrasFadeSeconds = 0.35f;

// The order is used twice: for drawing, and as depth for overlap queries, so that what is seen in
// front is also found first. A picture at x 375 with order 3 lands at x 2 and z -0.03.
engine::SpriteRenderer& AddPicture(Object& parent, std::string name, const LevelPlan::Picture& picture) {
    Object& object = parent.AddChild(std::move(name));
    object.SetLocalPosition(
        engine::Vec3{picture.position / kPixelsPerLevelUnit, float(picture.order) * kDepthPerOrder});
    auto& renderer = object.Add<engine::SpriteRenderer>();
    renderer.sprite = engine::LoadSprite(picture.sprite);
    renderer.pixelsPerUnit = kPixelsPerLevelUnit;
    renderer.sortingOrder = picture.order;
    return renderer;
}

/// Beside the slot rather than under it, so that a shadow stays still while its piece sways.
Object& AddExtras(Object& room, const LevelPlan::Piece& piece) {
    Object& extras = room.AddChild(piece.name + " extras");
    extras.SetActive(false);
    auto& animator = extras.Add<engine::Animator>();
    auto& fadeIn = animator.AddState(animator.defaultState = "FadeIn");
    for (const LevelPlan::Picture& picture : piece.extras) {
        auto& renderer = AddPicture(extras, "extra", picture);
        // The callback keeps a reference to the renderer, which lives under the same object as the
        // animator that calls it.
        fadeIn.Track(renderer, {{0, 0}, {kExtrasFadeSeconds, 1}}, [&renderer](float a) { renderer.color.a = a; });
    }
    return extras;
}

/// One round of a motion: how far it leans to each side, and how far it rises and swells.
struct Loop {
    float seconds = 1, degrees = 0, pixels = 0, swell = 0;
};

// The rows follow the order of Motion::Kind and are picked by its value, so a new kind needs a row
// at the same position.
Loop LoopOf(LevelPlan::Motion::Kind kind) {
    constexpr Loop kLoops[] = {{.seconds = 2.8f, .degrees = 3},
                               {.seconds = 2, .degrees = 5},
                               {.seconds = 1.6f, .degrees = 6},
                               {.seconds = 1.8f, .pixels = 8},
                               {.seconds = 2.4f, .swell = 0.05f}};
    return kLoops[size_t(kind)];
}

engine::Animator& AddMotion(Object& slot, const LevelPlan::Motion& motion) {
    const Loop loop = LoopOf(motion.kind);
    const Vec2 pivot = motion.pivot / kPixelsPerLevelUnit;
    // Taken once from the slot's authored position, which must be set by now. Each pose is worked
    // out from this fixed point and not from the last pose, so rounding never makes the piece
    // drift.
    const Vec2 restingPivot = Vec2(slot.LocalPosition()) + pivot;
    const auto pose = [&slot, loop, pivot, restingPivot](float phase) {
        // The lean swings to both sides, while the rise goes from 0 to 1 and back. At half a round
        // the lean is 0 and the rise is 1, so a bobbing piece is 8 pixels up after 0.9 seconds.
        // Phases 0 and 2 pi both give the resting pose, and the loop closes without a jump.
        const float degrees = loop.degrees * std::sin(phase), rise = (1 - std::cos(phase)) / 2;
        const Vec2 scale(1 + loop.swell * rise), lift{0, loop.pixels * rise / kPixelsPerLevelUnit};
        // Places the middle so that the pivot stays put under the turn and the scale. With the
        // slot at (2, 3) and a pivot of (0, 1), the piece turns about (2, 4), and without a lean
        // the middle comes out at (2, 3) again.
        slot.SetLocalPosition(engine::Affine::From(restingPivot + lift, degrees, scale).Apply(-pivot));
        slot.SetLocalRotation(degrees);
        slot.SetLocalScale(scale);
    };

    auto& animator = slot.Add<engine::Animator>();
    animator.AddState(animator.defaultState = "Alive")
        .Track(slot, {{0, 0}, {loop.seconds, 2 * std::numbers::pi_v<float>}}, pose)
        .Loop();
    animator.SetEnabled(false);
    return animator;
}

StoryFurnitureWorld& AddSlot(Object& room, const LevelPlan::Piece& piece, int set) {
    auto& renderer = AddPicture(room, piece.name, piece.picture);
    renderer.flipX = piece.isFlipped;
    renderer.material.outlineColor = theme::kButter;
    Object& object = renderer.GetObject();
    // The physics layer, which the controllers' furnitureMask is made from; the slot's own `layer`
    // below is the piece's number from the plan.
    object.layer = kSlotPhysicsLayer;
    object.Add<engine::BoxCollider>();

    auto& slot = object.Add<StoryFurnitureWorld>();
    slot.guid = piece.guid;
    slot.layer = piece.layer;
    slot.setIndex = set;
    slot.placementType = piece.placement;
    slot.colliderSize = piece.collider;
    slot.showShadowOnReveal = piece.hasSilhouette;
    slot.m_SpriteRenderer = renderer;
    // A piece without extras or motion leaves these fields unset.
    if (!piece.extras.empty()) slot.extras = AddExtras(room, piece);
    if (piece.motion) slot.animator = AddMotion(object, *piece.motion);
    return slot;
}

// The box holds the cloud's place, and only the picture inside it sways. Each cloud is given a
// different time, so they do not move in step.
void AddCloud(Object& sky, Vec2 position, float width, float seconds) {
    const theme::Spot spot = theme::Center(position, {width, width / 2});
    theme::Sway(theme::Picture(theme::Box(sky, "cloud", spot), "puff", "backdrops/cloud", theme::Fill()), {36, 0},
                seconds);
}

}  // namespace

Object& AddLevelBackdrop(Object& root, const Mood& mood) {
    Object& parallax = root.AddChild("parallax");
    ui::Canvas& canvas = ui::AddWorldCanvas(parallax, "sky", 1 / kPixelsPerLevelUnit);
    canvas.sortingLayer = engine::SortingLayer::Background;
    // The sky fills the view, but must not catch touches.
    canvas.Get<ui::GraphicRaycaster>()->SetEnabled(false);

    // Large enough for the widest and the tallest screen, panned and zoomed out.
    Object& sky = canvas.GetObject();
    const engine::Color light = engine::Lerp(mood.backdrop, theme::kCream, 0.85f);
    theme::Picture(sky, "halo", "backdrops/halo", theme::Center({0, 60}, {1520, 1520}), light);
    theme::Tiles(sky, "sparkles", "backdrops/sparkles", theme::Center({0, 0}, {2160, 3360}), light.WithAlpha(0.6f));
    AddCloud(sky, {-400, 590}, 212, 13);
    AddCloud(sky, {410, 560}, 156, 17);
    AddCloud(sky, {330, -500}, 180, 19);
    return parallax;
}

Object& AddRoom(Object& root, const LevelPlan& plan) {
    Object& room = root.AddChild("layout");
    AddPicture(room, "room", plan.room);
    return room;
}

SlotList AddSlots(Object& room, const LevelPlan& plan) {
    SlotList slots;
    for (const LevelPlan::Piece& piece : plan.pieces)
        slots.emplace_back(AddSlot(room, piece, plan.sets[size_t(piece.stage)]));
    // A look-alike may come later in the plan, so its slot can be looked up only after the first
    // loop is done.
    for (size_t i = 0; i < slots.size(); ++i)
        for (const std::string& guid : plan.pieces[i].allowed)
            slots[i]->allowedGUID.emplace_back(FindPiece(slots, guid));
    return slots;
}

}  // namespace scenes
