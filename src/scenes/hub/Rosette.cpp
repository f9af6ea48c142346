/*
 * Draws a scalloped disc, or the screen around it, as rings of quads computed in screen space on
 * each draw. Draw turns the object's scale into a radius and chooses the bands for fill and ink;
 * DrawBand places their corners.
 */
#include "scenes/hub/Rosette.h"

#include "engine/ui/Painter.h"
#include "scenes/theme/Palette.h"

namespace scenes {
namespace {

using engine::Vec2;

constexpr int kScallops = 16;
// A whole multiple of kScallops, so that steps land exactly on the notches: 224 steps, 14 to a
// scallop.
constexpr int kSteps = kScallops * 14;
/// In radii.
constexpr float kScallopDepth = 0.1f;
/// In diagonals of the screen.
constexpr float kInkWidth = 0.003f;

/// Fills the band between two scalloped rings about the object's origin.
void DrawBand(const ui::Painter& painter, float innerRadius, float outerRadius, engine::Color color) {
    const engine::Affine& toScreen = painter.ToScreen();
    const float turn = std::atan2(toScreen.x.y, toScreen.x.x);
    const engine::Pixel pixel = engine::Premultiply(painter.Tinted(color));
    const auto corner = [&](int step, float radius) {
        const float angle = glm::radians(360.0f) * float(step % kSteps) / kSteps;
        // Runs from 0.9 at a notch to 1 at a crest. The sine of 8 times the angle is zero every
        // 22.5 degrees, which makes 16 notches a turn.
        const float swell = 1 - kScallopDepth + kScallopDepth * std::abs(std::sin(angle * kScallops / 2));
        const Vec2 heading{std::cos(angle + turn), std::sin(angle + turn)};
        return engine::Vertex{toScreen.origin + heading * radius * swell, {0, 0}, pixel};
    };
    for (int step = 0; step < kSteps; ++step)
        painter.List().AddQuad(nullptr, {corner(step, outerRadius), corner(step + 1, outerRadius),
                                         corner(step + 1, innerRadius), corner(step, innerRadius)});
}

}  // namespace

void Rosette::Draw(ui::Painter& painter) {
    const float diagonal = glm::length(painter.List().ScreenSize());
    // A scale below zero, as an overshooting curve can give, counts as closed. At scale 0.5 a
    // reach of 0.6 gives 0.3 diagonals.
    const float radius = std::max(reach * diagonal * GetObject().LocalScale().x, 0.0f);
    // Even at its notches the outer ring is at least 1.8 diagonals away, beyond every corner of
    // the screen while the origin is on it. At radius 0 the hole is shut and the colour covers
    // everything.
    if (isHole)
        DrawBand(painter, radius, radius + 2 * diagonal, color);
    else if (radius > 0)
        DrawBand(painter, 0, radius, color);
    if (radius > 0) DrawBand(painter, radius, radius + kInkWidth * diagonal, theme::kInk);
}

Rosette& AddRosette(theme::Node parent, std::string name, engine::Color color) {
    auto& rosette = theme::Box(parent, std::move(name), theme::Size(100, 100)).Add<Rosette>();
    rosette.color = color;
    return rosette;
}

}  // namespace scenes
