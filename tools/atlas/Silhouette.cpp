/*
 * Measures how far each pixel lies from a picture's solid part, and draws a rim, a shadow and an
 * outline from those distances. The constructor fills the distance grid once and the other methods
 * only read it. The grid is the picture with a border on every side, and all results are in the
 * grid's coordinates, so users must shift them by that border.
 */
#include "Silhouette.h"

#include <algorithm>
#include <cmath>

namespace atlas {
namespace {

constexpr int kUnderlap = 2;
// Serves both as the distance at which the outline runs and as the slack given to the tracing.
constexpr float kOutlineSlack = 2;

Rgba White(float coverage) { return {255, 255, 255, static_cast<std::uint8_t>(std::lround(coverage * 255))}; }

}  // namespace

// A rim of 4.2 gives a border of 8, a rim of 1 gives 5. The border also serves as the starting
// distance, beyond the reach of rim and outline. It must be declared before the grid that is sized
// by it.
Silhouette::Silhouette(const Image& picture, float rimWidth)
    : picture_(picture),
      rimWidth_(rimWidth),
      border_(static_cast<int>(std::ceil(std::max(rimWidth, kOutlineSlack))) + 3),
      distance_(picture.width + 2 * border_, picture.height + 2 * border_, static_cast<float>(border_)) {
    for (int y = 0; y < distance_.height; ++y) {
        for (int x = 0; x < distance_.width; ++x) {
            if (!IsSolid(x, y)) continue;
            distance_.At(x, y) = 0;
            // Only solid pixels with a neighbour that is not solid spread; from outside, the
            // nearest solid pixel is one of these.
            if (!IsSolid(x - 1, y) || !IsSolid(x + 1, y) || !IsSolid(x, y - 1) || !IsSolid(x, y + 1)) SpreadFrom(x, y);
        }
    }
}

void Silhouette::SpreadFrom(int edgeX, int edgeY) {
    // How much of this pixel and the next is covered tells how far beyond its centre the true edge lies.
    int spill = 0;
    for (int alpha :
         {Alpha(edgeX - 1, edgeY), Alpha(edgeX + 1, edgeY), Alpha(edgeX, edgeY - 1), Alpha(edgeX, edgeY + 1)})
        if (alpha < 128) spill = std::max(spill, alpha);
    // A full pixel beside an empty one reaches 0.5, to its own border; beside a neighbour of alpha
    // 64 it reaches about 0.75.
    const float reach = static_cast<float>(Alpha(edgeX, edgeY) + spill) / 255 - 0.5f;

    for (int dy = -border_; dy <= border_; ++dy) {
        for (int dx = -border_; dx <= border_; ++dx) {
            // At does not check its range; the border leaves room for the whole square around a
            // pixel of the picture.
            float& distance = distance_.At(edgeX + dx, edgeY + dy);
            distance = std::min(distance, std::sqrt(static_cast<float>(dx * dx + dy * dy)) - reach);
        }
    }
}

// The rim is left out here, so it continues about two pixels under the picture's edge and no gap
// shows between them.
bool Silhouette::IsDeepInside(int x, int y) const {
    return IsSolid(x, y) && IsSolid(x - kUnderlap, y) && IsSolid(x + kUnderlap, y) && IsSolid(x, y - kUnderlap) &&
           IsSolid(x, y + kUnderlap);
}

float Silhouette::RimCoverage(int x, int y) const {
    // Fades over one pixel: for a rim of 4, a distance of 3.5 gives full cover, 4 gives half and
    // 4.5 none.
    return distance_.Has(x, y) ? std::clamp(rimWidth_ + 0.5f - distance_.At(x, y), 0.0f, 1.0f) : 0;
}

Image Silhouette::Rim() const {
    Image rim(distance_.width, distance_.height);
    for (int y = 0; y < rim.height; ++y)
        for (int x = 0; x < rim.width; ++x) rim.At(x, y) = White(IsDeepInside(x, y) ? 0 : RimCoverage(x, y));
    return rim;
}

Image Silhouette::Shadow() const {
    // Half the size, rounded up. Each pixel is the mean of four, and for an odd width the missing
    // column counts as 0.
    Image shadow((distance_.width + 1) / 2, (distance_.height + 1) / 2);
    for (int y = 0; y < distance_.height; y += 2) {
        for (int x = 0; x < distance_.width; x += 2) {
            const float sum =
                RimCoverage(x, y) + RimCoverage(x + 1, y) + RimCoverage(x, y + 1) + RimCoverage(x + 1, y + 1);
            shadow.At(x / 2, y / 2) = White(sum / 4);
        }
    }
    return shadow;
}

std::vector<Path> Silhouette::Outline() const {
    Mask mask(distance_.width, distance_.height);
    std::ranges::transform(distance_.cells, mask.cells.begin(),
                           [](float distance) { return distance <= kOutlineSlack; });
    return TraceIslands(mask, kOutlineSlack);
}

}  // namespace atlas
