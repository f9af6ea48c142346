#include "engine/render/LineDrawing.h"

namespace engine {
namespace {

constexpr float kLongestMitre = 3;

/// The corners across a line at one of its points: clear, solid, solid, clear.
using Section = std::array<Vertex, 4>;

Vec2 NormalOf(Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    return length > 0 ? Vec2(from.y - to.y, to.x - from.x) / length : Vec2(0);
}

/// The offset that is one pixel from both segments that meet at `point`.
Vec2 Mitre(Vec2 before, Vec2 point, Vec2 after) {
    const Vec2 in = NormalOf(before, point), out = NormalOf(point, after);
    const float length = glm::length(in + out);
    if (length < 1e-3f) return in;
    const Vec2 direction = (in + out) / length;
    return direction / std::max({glm::dot(direction, in), glm::dot(direction, out), 1 / kLongestMitre});
}

Section SectionAt(Vec2 point, Vec2 mitre, float width, Color color) {
    // A line thinner than a pixel is drawn a pixel wide, and fainter.
    const Pixel solid = Premultiply(color.WithAlpha(color.a * Clamp01(width)));
    const float core = std::max(width - 1, 0.0f) / 2;
    return {{{point - mitre * (core + 1), {}, {}},
             {point - mitre * core, {}, solid},
             {point + mitre * core, {}, solid},
             {point + mitre * (core + 1), {}, {}}}};
}

}  // namespace

void DrawLine(DrawList& list, const Affine& toScreen, std::span<const Vec2> points, const Stroke& stroke) {
    if (points.size() < 2 || (stroke.startColor.a <= 0 && stroke.endColor.a <= 0)) return;
    const std::size_t last = points.size() - 1;
    const float scale = std::sqrt(std::abs(toScreen.Determinant()));
    const auto at = [&](std::size_t index) { return toScreen.Apply(points[std::min(index, last)]); };

    Section previous;
    for (std::size_t i = 0; i <= last; ++i) {
        const float t = float(i) / float(last);
        const Section section =
            SectionAt(at(i), Mitre(at(i == 0 ? 0 : i - 1), at(i), at(i + 1)),
                      Lerp(stroke.startWidth, stroke.endWidth, t) * scale, Lerp(stroke.startColor, stroke.endColor, t));
        for (int band = 0; i > 0 && band < 3; ++band)
            list.AddQuad(nullptr, {previous[band], section[band], section[band + 1], previous[band + 1]});
        previous = section;
    }
}

}  // namespace engine
