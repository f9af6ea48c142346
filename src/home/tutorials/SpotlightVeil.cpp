/*
 * Draws a dimmed screen with a rounded hole and a pulsing rim, all in screen pixels. Draw takes
 * the hole from WindowOnScreen, pads it, picks one corner radius and hands both to DrawShade and
 * DrawRim. These two build their edge with the same RoundedOutline, so shade and rim meet without
 * a seam.
 */
#include "home/tutorials/SpotlightVeil.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/DrawList.h"
#include "engine/scene/Time.h"
#include "engine/ui/Painter.h"

using engine::Rect;
using engine::Vec2;

namespace {

constexpr int kArcSteps = 8;
constexpr int kCorners = 4;
// Both ends of each arc are stored, so a corner has 9 points and the outline 36; the straight
// sides are the gaps between one arc's last point and the next one's first.
constexpr int kOutlinePoints = kCorners * (kArcSteps + 1);
/// One breath of the rim.
constexpr double kRimSeconds = 1.4;

using Outline = std::array<Vec2, kOutlinePoints>;

/// Around the rectangle anticlockwise, from the left end of its bottom left corner; each corner a quarter circle.
Outline RoundedOutline(const Rect& rect, float radius) {
    const std::array<Vec2, kCorners> centres{
        Vec2{rect.min.x + radius, rect.min.y + radius}, Vec2{rect.max.x - radius, rect.min.y + radius},
        Vec2{rect.max.x - radius, rect.max.y - radius}, Vec2{rect.min.x + radius, rect.max.y - radius}};
    Outline points{};
    for (int corner = 0; corner < kCorners; ++corner) {
        for (int step = 0; step <= kArcSteps; ++step) {
            // Corner 0 runs from pi to 1.5 pi, and each next corner starts at the angle where the
            // last one stopped. Corner 1 at step 4 gives pi * (1 + 0.5 * 1.5) = 1.75 pi, the
            // middle of the bottom right arc.
            const float angle = std::numbers::pi_v<float> * (1 + 0.5f * (float(corner) + float(step) / kArcSteps));
            points[size_t(corner * (kArcSteps + 1) + step)] =
                centres[size_t(corner)] + radius * Vec2{std::cos(angle), std::sin(angle)};
        }
    }
    return points;
}

engine::Vertex At(Vec2 point, engine::Pixel colour) { return {point, {0, 0}, colour}; }

void AddRect(engine::DrawList& list, const Rect& rect, engine::Pixel colour) {
    if (rect.IsEmpty()) return;
    list.AddQuad(nullptr, {At(rect.min, colour), At({rect.max.x, rect.min.y}, colour), At(rect.max, colour),
                           At({rect.min.x, rect.max.y}, colour)});
}

}  // namespace

Rect SpotlightVeil::WindowOnScreen() const {
    if (!window || !window->GetObject().ActiveInHierarchy()) return {};
    const Rect picture = window->PictureRect();
    const engine::Object& object = window->GetObject();
    const ui::RectTransform& rect = window->Rectangle();
    const Vec2 a = rect.WorldToScreen(object.TransformPoint(picture.min));
    const Vec2 b = rect.WorldToScreen(object.TransformPoint(picture.max));
    // A mirrored transform swaps the corners, so they are sorted again to keep min below max.
    return {glm::min(a, b), glm::max(a, b)};
}

void SpotlightVeil::Draw(ui::Painter& painter) {
    const engine::Affine& toScreen = painter.ToScreen();
    const Rect local = Rectangle().LocalRect();
    const Rect screen{toScreen.Apply(local.min), toScreen.Apply(local.max)};
    // Pixels for one canvas unit: at 2, a padding of 10 becomes 20 pixels.
    const float unit = glm::length(toScreen.x);

    Rect hole = WindowOnScreen();
    if (hole.IsEmpty()) return AddRect(painter.List(), screen, engine::Premultiply(painter.Tinted(color)));
    hole = hole.Grown(padding * unit);
    // Half the shorter side caps the radius, since larger corner circles would overlap. A hole of
    // 200 by 80 pixels at unit 1 gets 40, not 56.
    const float radius = std::min({0.5f * hole.Width(), 0.5f * hole.Height(), maxCornerRadius * unit});
    DrawShade(painter, screen, hole, radius);
    DrawRim(painter, hole, radius, rimWidth * unit);
}

/// Four bands around the window's box, and a fan in each of its corners out to the rounded edge.
void SpotlightVeil::DrawShade(ui::Painter& painter, const Rect& screen, const Rect& hole, float radius) const {
    engine::DrawList& list = painter.List();
    const engine::Pixel shade = engine::Premultiply(painter.Tinted(color));
    // The bottom and top bands take the full width and the side bands only the hole's height, so
    // the bands do not overlap; translucent shade laid twice would show darker.
    AddRect(list, {screen.min, {screen.max.x, hole.min.y}}, shade);
    AddRect(list, {{screen.min.x, hole.max.y}, screen.max}, shade);
    AddRect(list, {{screen.min.x, hole.min.y}, {hole.min.x, hole.max.y}}, shade);
    AddRect(list, {{hole.max.x, hole.min.y}, {screen.max.x, hole.max.y}}, shade);

    const Outline edge = RoundedOutline(hole, radius);
    const std::array<Vec2, kCorners> boxCorners{hole.min, Vec2{hole.max.x, hole.min.y}, hole.max,
                                                Vec2{hole.min.x, hole.max.y}};
    // boxCorners has the same order as the arcs, so each fan of 8 triangles fills the space
    // between a square corner and its own arc.
    for (int corner = 0; corner < kCorners; ++corner) {
        const size_t first = size_t(corner * (kArcSteps + 1));
        for (size_t step = 0; step < kArcSteps; ++step)
            list.AddTriangle(nullptr, At(boxCorners[size_t(corner)], shade), At(edge[first + step], shade),
                             At(edge[first + step + 1], shade));
    }
}

/// A band that breathes between half and full strength around the window.
void SpotlightVeil::DrawRim(ui::Painter& painter, const Rect& hole, float radius, float width) const {
    // The sine is mapped to 0 to 1, which moves the alpha factor below between 0.55 and 1.
    const float breath =
        0.5f + 0.5f * float(std::sin(2 * std::numbers::pi * engine::Time().unscaledTime / kRimSeconds));
    engine::Color tint = rimColor;
    tint.a *= 0.55f + 0.45f * breath;
    const engine::Pixel rim = engine::Premultiply(painter.Tinted(tint));
    const Outline inner = RoundedOutline(hole, radius);
    // Box and radius grow by the same width, which keeps the corner centres in place and the band
    // equally thick around the curves and along the sides.
    const Outline outer = RoundedOutline(hole.Grown(width), radius + width);
    for (size_t i = 0; i < kOutlinePoints; ++i) {
        // The modulo joins the last point to the first and closes the ring.
        const size_t next = (i + 1) % kOutlinePoints;
        painter.List().AddQuad(nullptr,
                               {At(inner[i], rim), At(inner[next], rim), At(outer[next], rim), At(outer[i], rim)});
    }
}
