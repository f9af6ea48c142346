/*
 * Sets up two ways to show a reward. The energy pop is built at once under the hub's root, while
 * the loot animation is stored as a name and a build function, so its objects exist only once that
 * template is built. BuildLoot then makes the shade, counter, prize and emitter, hands them to
 * LootController and ties them together with the Show and Hide states.
 */
#include "scenes/hub/Rewards.h"

#include "scenes/theme/Theme.h"
#include "shell/currency/EnergyEffectController.h"
#include "shell/currency/LootController.h"

namespace scenes {
namespace {

using namespace theme;
using engine::Ease;

ui::ParticleImage& AddEmitter(Node origin) {
    auto& emitter = Box(origin, "particleImage").Add<ui::ParticleImage>();
    // Enabling the object starts no burst; the particles wait until they are told to play.
    emitter.playOnEnable = false;
    emitter.lifetime = {0.85f};
    emitter.startSize = {104, 124};
    emitter.speed = {900, 1300};
    emitter.drag = 4;
    emitter.startRotation = {-25, 25};
    emitter.rotationOverLifetime = {-120, 120};
    // Over its life a particle swells and then settles: one that starts at 110 units appears at
    // 33, peaks at 121 after a quarter of its life and ends at 93.5.
    emitter.sizeOverLifetime = {{0, 0.3f}, {0.25f, 1.1f, Ease::OutQuad}, {1, 0.85f}};
    return emitter;
}

/// The prize on its rays. The rays are the icon's sibling, so that they do not take part in its shrinking.
engine::Object& AddPrize(LootController& loot, Node canvas) {
    auto& origin = Box(canvas, "rectTransform", Size(100, 100));
    auto& halo = Box(origin, "halo");
    Picture(halo, "glow", "ui/glow", Size(620, 620), kCream);
    Rays(halo, Size(720, 720), kButter.WithAlpha(0.8f));
    loot.rectTransform = ui::RectOf(origin);
    loot.outputImage = Picture(origin, "outputImage", "icons/gift", Size(240, 240));
    return halo;
}

void AddDisplay(LootController& loot, Node safe) {
    const CounterParts counter = Counter(safe, "displayObject", "icons/gift", Top({16, -270}), false);
    counter.amount.GetObject().name = "displayText";
    counter.icon.GetObject().name = "displayIcon";
    loot.displayObject = counter.root;
    loot.displayText = counter.amount;
    loot.displayIcon = counter.icon;
    loot.attractorTransform = counter.icon.Rectangle();
}

void AddMotion(LootController& loot, engine::Object& halo, ui::Image& shade) {
    auto& animator = loot.GetObject().Add<engine::Animator>();
    const engine::Curve grow{{0, 0}, {0.3f, 1, Ease::OutBack}}, shrink{{0, 1}, {0.3f, 0, Ease::InBack}};
    // The scale curves end at 0.3, and LastAtLeast stretches the state to 0.35.
    loot.showAnimClip =
        &animator.AddState("Show").Scale(halo, grow).Scale(*loot.displayObject, grow).LastAtLeast(0.35f);
    animator.FindState("Show")->Alpha(shade, {{0, 0}, {0.2f, 0.4f}});
    // Hide only shrinks the halo; it has no curve for the counter, the shade or the icon.
    loot.hideAnimClip = &animator.AddState("Hide").Scale(halo, shrink);
    loot.animators = {animator};
}

void BuildLoot(engine::Object& root) {
    const ScreenParts screen = Screen(root, "canvas", sorting::kReward);
    auto& loot = root.Add<LootController>();
    loot.energySprite = engine::LoadSprite("icons/energy");
    loot.goldSprite = engine::LoadSprite("icons/gold");
    loot.adSkipTicketSprite = engine::LoadSprite("icons/ticket");
    loot.canvasGroup = screen.canvas.Add<ui::CanvasGroup>();
    // The animation lets touches through to whatever lies beneath it.
    loot.canvasGroup->blocksRaycasts = false;

    ui::Image& shade = Solid(screen.canvas, "shade", kDim);
    // First among its siblings, so that it is drawn behind the rest of the canvas.
    shade.GetObject().SetSiblingIndex(0);
    // The display and the prize come before the last two steps: AddEmitter needs rectTransform as
    // its parent, and AddMotion dereferences displayObject.
    AddDisplay(loot, screen.safe);
    engine::Object& halo = AddPrize(loot, screen.canvas);
    loot.particleImage = AddEmitter(loot.rectTransform);
    AddMotion(loot, halo, shade);
}

EnergyEffectController& AddEnergyPop(const HubParts& parts) {
    auto& canvas = ui::AddOverlayCanvas(parts.root, "energyPop", sorting::kReward);
    auto& effect = Box(canvas, "energyEffectController", Size(100, 100)).Add<EnergyEffectController>();
    engine::Object& icon = Picture(effect, "rb2D", "icons/energy", Size(150, 150)).GetObject();
    // Only the icon starts inactive; the controller on its parent stays active.
    icon.SetActive(false);
    effect.rb2D = icon.Add<engine::RigidBody>();
    effect.camera = parts.hub.mainCam;
    return effect;
}

}  // namespace

void AddRewards(const HubParts& parts) {
    parts.hub.energyEffectController = AddEnergyPop(parts);
    parts.hub.lootController = {"lootController", BuildLoot};
}

}  // namespace scenes
