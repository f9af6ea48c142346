/*
 * Builds the sticker pack's reveal screen and connects its parts. The pouch and its tear strip lie
 * over the area for the cards; the strip's controller and the pack hold references to each other,
 * so a tear can lead on to the cards. Cards come from a template and share one content rect as
 * their parent space. The canvas is switched off at the end, while the pack's own object stays
 * active.
 */
#include "scenes/services/StickerPackScreen.h"

#include "engine/core/Random.h"
#include "scenes/theme/Theme.h"
#include "services/stickers/CardTiltUI.h"
#include "services/stickers/DragValueController.h"
#include "services/stickers/StickerCard.h"
#include "shell/save/SaveManager.h"

namespace scenes {
namespace {

using namespace theme;

constexpr Vec2 kCardSize{460, 600};
// Must match the sprites strip-0 to strip-4.
constexpr int kStripFrames = 5;
constexpr float kPackSeconds = 0.3f, kOutSeconds = 0.417f;

/// A source for one of the pack's own sounds; none while the player has sound off, so the reveal stays silent.
engine::AudioSource* PackSound(engine::Object& holder, const char* clip) {
    // The setting is read once, when the screen is built, and a null source stands for silence, so
    // code that plays these sounds has to allow for null.
    if (!SaveManager::data->settingData.sound) return nullptr;
    auto& source = holder.Add<engine::AudioSource>();
    source.clip = engine::AudioClip(clip);
    return &source;
}

/// A card: a raised shadow that shows from its first drag, and a face with the piece's sticker and name.
void BuildCard(engine::Object& object, ui::RectTransform& space) {
    Place(object, Center({0, 20}, kCardSize));
    auto& card = object.Add<StickerCard>();
    // Every card refers to this same rect, which must outlive them all.
    card.parentRect = space;
    auto& shadow = Picture(object, "cardShadow", "ui/card", Fill({-10, -4, 18, 26}), kInk.WithAlpha(0.22f));
    shadow.GetObject().SetActive(false);
    card.cardShadow = shadow.GetObject();
    auto& face = Card(object, "panel", Fill(), Light(kButter));
    // Only the face turns, by up to 4 degrees either way; the card's own object and its shadow
    // stay straight.
    face.GetObject().SetLocalRotation(engine::Random().Range(-4.0f, 4.0f));  // so that the stack shows
    card.panel = face;
    MakeTouchable(face);
    Rays(face, Center({0, 70}, {440, 440}), kWhite.WithAlpha(0.5f));
    card.icon = Picture(face, "icon", "", Center({0, 70}, {340, 340}));
    card.icon->preserveAspect = true;
    auto& plate = Pill(face, "namePlate", "", BottomBand(80, 100, 40), kCream);
    card.nameTMP = LabelOf(plate);
    auto& tilt = object.Add<CardTiltUI>();
    tilt.cardRect = ui::RectOf(face.GetObject());
}

/// The closed pouch with the strip along its top, which a sideways drag tears open.
DragValueController& BuildPack(StickerPack& pack, Node parent) {
    auto& packObject = Box(parent, "packObject", Center({0, -40}, {560, 900}));
    pack.packObject = packObject;
    // The perforation lies at 343 - 65 = 278. If the pouch moves from -80, the strip must move by
    // the same amount to stay on its edge.
    Picture(packObject, "pouch", "stickers/pouch", Center({0, -80}));
    // The strip's perforation lies 65 below its middle: on the pouch's top edge.
    auto& strip = Box(packObject, "tearStrip", Center({0, 343}, {640, 210}));
    auto& tear = strip.Add<DragValueController>();
    // The strip's box has no picture of its own, so it is made touchable to receive the drag.
    MakeTouchable(strip);
    // All frames lie at the same spot, and their order in cutSprite is the order of the sprite
    // numbers.
    for (int frame = 0; frame < kStripFrames; ++frame)
        tear.cutSprite.emplace_back(
            Picture(strip, "cut" + std::to_string(frame), "stickers/strip-" + std::to_string(frame)).Rectangle());
    tear.tearCardSound = PackSound(strip, "tear");
    Bubble(packObject, "tearTip", "Tear the strip to open it", Top({0, 90}, {700, 120}), Side::Bottom);
    return tear;
}

void AddPackMotion(StickerPack& pack, engine::Object& packObject) {
    auto& animator = pack.GetObject().Add<engine::Animator>();
    // Both motions use -40 as the resting height, the one given to packObject in BuildPack. Change
    // all three together, or the pouch will jump when a motion starts or ends.
    animator.AddState("PackShow")
        .Scale(packObject, {{0, 0.8f}, {kPackSeconds, 1, engine::Ease::OutBack}})
        .PositionY(packObject, {{0, -400}, {kPackSeconds, -40, engine::Ease::OutQuad}});
    animator.AddState("PackHide")
        .Scale(packObject, {{0, 1}, {kOutSeconds, 1.1f}})
        .PositionY(packObject, {{0, -40}, {kOutSeconds, -1400, engine::Ease::InBack}});
    pack.baseAnimator = animator;
}

}  // namespace

StickerPack& AddStickerPack(engine::Object& parent) {
    auto& pack = parent.AddChild("StickerPack").Add<StickerPack>();
    const ScreenParts screen = Screen(pack, "stickerPack", sorting::kGrantedItems);
    pack.baseObject = screen.canvas;
    // Each of these two goes to the very back in turn, so the dimmer, placed last, ends up behind
    // the rays, and both lie behind the safe area.
    Rays(screen.canvas, Center({0, 60}, {1500, 1500}), kButter.WithAlpha(0.08f)).GetObject().SetSiblingIndex(0);
    Solid(screen.canvas, "dimmer", kDusk.WithAlpha(0.85f)).GetObject().SetSiblingIndex(0);

    auto& cards = Box(screen.safe, "cardObject");
    pack.cardObject = cards;
    auto& content = ui::RectOf(Box(cards, "cardContent"));
    pack.cardContent = content;
    // The content variable is itself a reference, so the lambda binds to the rect and not to a
    // local, and can still build cards after this function returns.
    pack.rewardCardGroup = {"card", [&content](engine::Object& object) { BuildCard(object, content); }};
    auto& guide = Pill(cards, "cardGuideObject", "Flick each card away", Bottom({0, 230}, {640, 100}), kCream);
    pack.cardGuideObject = guide.GetObject();

    // Added after the card area, so the closed pouch draws over the cards.
    auto& tear = BuildPack(pack, screen.safe);
    tear.stickerPack = pack;
    pack.dragValueController = tear;
    pack.drawCardSound = PackSound(pack.GetObject(), "card");
    // Needs packObject, which BuildPack has set by now.
    AddPackMotion(pack, *pack.packObject);
    screen.canvas.SetActive(false);
    return pack;
}

}  // namespace scenes
