/*
 * Gives a level's screen its shared small behaviours by adding components to nodes that the caller
 * has built, and builds round buttons and particle bursts. The components do their work when their
 * object is enabled, so the caller starts an effect by activating the node.
 */
#include "scenes/story/ScreenTouches.h"

#include "scenes/theme/Theme.h"
#include "shell/pointer/CheckInputUI.h"

namespace scenes {
namespace {

using namespace theme;
using engine::Ease;

class Displacer : public engine::Component {
public:
    engine::Ref<engine::Object> other;

private:
    // Works one way: `other` stays off when this object is disabled later.
    void OnEnable() override { other->SetActive(false); }
};

}  // namespace

void Shield(Node graphic, std::string id) { graphic->Add<RaycastDetector>().id = std::move(id); }

ui::Button& AddRoundButton(Node parent, std::string name, std::string_view icon, Spot spot) {
    auto& button = IconButton(parent, std::move(name), icon, spot);
    Shield(button);
    return button;
}

void Displace(Node node, engine::Object& other) { node->Add<Displacer>().other = other; }

void SpringUp(Node node, float delay) {
    auto& animator = node->Add<engine::Animator>();
    // With a delay of 0.5 the scale is 0 at 0.5 seconds and 1 at 0.82, passing 1 briefly because
    // of OutBack.
    animator.AddState("Show").Scale(*node, {{delay, 0}, {delay + 0.32f, 1, Ease::OutBack}});
    animator.defaultState = "Show";
}

ui::ParticleImage& AddBurst(Node parent, std::string name, std::string_view sprite, Spot spot) {
    auto& burst = Box(parent, std::move(name), spot).Add<ui::ParticleImage>();
    burst.sprite = engine::LoadSprite(sprite);
    burst.colors = {kButter, kCoral, kCream, kLilac, kSky, kLeaf, kRose};
    burst.lifetime = {0.7f, 1};
    burst.startSize = {36, 60};
    burst.speed = {500, 1100};
    burst.drag = 3;
    burst.gravity = {0, -700};
    burst.startRotation = {0, 360};
    burst.rotationOverLifetime = {-320, 320};
    // Opaque for the first three quarters of a particle's life, then faded to nothing by its end.
    burst.alphaOverLifetime = {{0.75f, 1}, {1, 0}};
    return burst;
}

}  // namespace scenes
