#pragma once

#include <vector>

#include "Image.h"
#include "Tracing.h"

namespace atlas {

/// The solid part of a picture, without its glows and soft shadows, and what is made from it. The results are larger
/// than the picture by Border() pixels on every side.
class Silhouette {
public:
    /// The picture must outlive it.
    Silhouette(const Image& picture, float rimWidth);

    int Border() const { return border_; }
    /// A white ring that reaches a little under the picture's edge, and is hollow so that a see-through picture stays
    /// so.
    Image Rim() const;
    /// The shape with its rim, filled, at half the resolution.
    Image Shadow() const;
    /// A simplified path around each island, holes ignored.
    std::vector<Path> Outline() const;

private:
    int Alpha(int x, int y) const { return picture_.Get(x - border_, y - border_).a; }
    bool IsSolid(int x, int y) const { return Alpha(x, y) >= 128; }
    bool IsDeepInside(int x, int y) const;
    float RimCoverage(int x, int y) const;
    void SpreadFrom(int edgeX, int edgeY);

    const Image& picture_;
    float rimWidth_;
    int border_;
    Grid<float> distance_;  ///< from the shape's edge, as far as the border reaches
};

}  // namespace atlas
