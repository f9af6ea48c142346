/*
 * Builds the overlay that hides the screen while it changes. Three rosettes and a medallion with
 * the character share one pivot, and their builders add curves to the same two animator states, so
 * that Show and Hide each play as a single timeline. IconTransition receives the overlay, the
 * animator, the pictures and the menu's main object.
 */
#include "scenes/hub/Transition.h"

#include "scenes/hub/Rosette.h"
#include "scenes/theme/Theme.h"
#include "shell/effects/AnimationEventHandler.h"
#include "shell/navigation/IconTransition.h"

namespace scenes {
namespace {

using namespace theme;
using engine::AnimatorState;
using engine::Ease;

/// One opens inside another, and they close in the reverse order.
void AddRosettes(Node pivot, AnimatorState& show, AnimatorState& hide) {
    constexpr float kStagger = 0.09f;
    constexpr std::array kColors{kCoral, kButter, kLagoon};
    for (size_t i = 0; i < kColors.size(); ++i) {
        engine::Object& rosette = AddRosette(pivot, "rosette", kColors[i]).GetObject();
        // The three rosettes open at 0, 0.09 and 0.18 and close at 0.18, 0.09 and 0, so the last
        // to open is the first to go.
        const float opens = kStagger * float(i), closes = kStagger * float(kColors.size() - 1 - i);
        show.Scale(rosette, {{opens, 0}, {opens + 0.55f, 1, Ease::InOutSine}});
        show.Rotation(rosette, {{0, 40 + 11.0f * float(i)}, {0.8f, 0, Ease::OutQuad}});
        hide.Scale(rosette, {{closes, 1}, {closes + 0.46f, 0, Ease::InOutSine}});
        // The turn ends at 0.64, just as the first rosette finishes closing: 0.18 + 0.46.
        hide.Rotation(rosette, {{0, 0}, {0.64f, -40 - 11.0f * float(i), Ease::InQuad}});
    }
}

void AddMedallion(IconTransition& transition, AnimatorState& show, AnimatorState& hide) {
    engine::Object& medallion = Box(transition.circlePivot, "medallion", Size(100, 100));
    transition.icon = Picture(medallion, "icon", "backdrops/halo", Size(900, 900), kCream);
    transition.iconShadow = Picture(medallion, "iconShadow", "ui/shadow", Center({0, -176}, {400, 84}));
    // Only the character hangs on this box, so the shadow stays on the ground while the character
    // jumps.
    engine::Object& hop = Box(medallion, "hop");
    transition.iconImage = Character(hop, "iconImage", kPembleDelighted, Center({0, -170}), 1.45f);
    Sparkle(medallion, Center({-290, 220}, {72, 72}), 0.9f);
    Sparkle(medallion, Center({300, 150}, {56, 56}), 1.2f, kButter);

    show.Scale(medallion, {{0.34f, 0}, {0.66f, 1, Ease::OutBack}});
    show.PositionY(hop, {{0.42f, 0}, {0.62f, 110, Ease::OutQuad}, {0.82f, 0, Ease::InQuad}});
    // Gone by 0.34, while the first two rosettes are still closing, so the character never stands
    // on a bare screen.
    hide.Scale(medallion, {{0.04f, 1}, {0.34f, 0, Ease::InBack}});
}

}  // namespace

void AddTransition(const HubParts& parts) {
    auto& holder = parts.root.AddChild("IconTransition");
    auto& overlay = ui::AddOverlayCanvas(holder, "transition", sorting::kTransition).GetObject();
    // Takes the touches meant for the screens below for as long as the overlay is active.
    Box(overlay, "touchBlocker").Add<ui::HitArea>();
    overlay.SetActive(false);

    // The controller sits on the holder and not on the overlay, which starts inactive.
    auto& transition = holder.Add<IconTransition>();
    transition.baseObject = overlay;
    transition.main = parts.main;
    transition.circlePivot = ui::RectOf(Box(overlay, "circlePivot", Size(100, 100)));
    transition.animator = overlay.Add<engine::Animator>();
    transition.animationEventHandler = holder.Add<AnimationEventHandler>();

    AnimatorState& show = transition.animator->AddState("Show");
    AnimatorState& hide = transition.animator->AddState("Hide");
    // Needs circlePivot, and comes before the medallion so that the medallion, a later sibling, is
    // drawn over the rosettes.
    AddRosettes(transition.circlePivot, show, hide);
    AddMedallion(transition, show, hide);
}

}  // namespace scenes
