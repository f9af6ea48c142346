/*
 * Collects quads in screen coordinates, cuts them to the current clip and groups them by texture
 * into few batches without changing what lies above what. Begin comes first: it sets the outermost
 * clip and the scale of the grid on which each batch marks the cells it covers.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/ConvexPolygon.h"

namespace engine {
namespace {

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(channel * 255 + 0.5f); }

Rect BoundsOf(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    return {glm::min(glm::min(a.position, b.position), glm::min(c.position, d.position)),
            glm::max(glm::max(a.position, b.position), glm::max(c.position, d.position))};
}

}  // namespace

// Clamping comes before the multiplication, so no colour byte exceeds alpha. Red 1, green 0.5,
// blue 0 at alpha 0.5 gives 128, 64, 0, 128.
Pixel Premultiply(Color color) {
    const float alpha = Clamp01(color.a);
    return {ToByte(Clamp01(color.r) * alpha), ToByte(Clamp01(color.g) * alpha), ToByte(Clamp01(color.b) * alpha),
            ToByte(alpha)};
}

void QuadList::Grow() {
    capacity_ = std::max<std::size_t>(8, 2 * capacity_);
    auto larger = std::make_unique<Quad[]>(capacity_);
    std::copy(begin(), end(), larger.get());
    quads_ = std::move(larger);
}

void DrawList::Begin(Vec2 screenSize, Color clearColor) {
    // The batches themselves stay, for OpenBatch to reuse.
    batchCount_ = 0;
    clips_.assign(1, {{0, 0}, screenSize});
    // The added 1 keeps a point on the right or bottom edge inside the last cell instead of one
    // past it.
    cellsPerPixel_ = Vec2(kColumns, kRows) / (screenSize + 1.0f);
    clearColor_ = clearColor;
}

void DrawList::AddQuad(const Texture* texture, const Quad& quad) {
    const Rect bounds = BoundsOf(quad);
    if (bounds.IsEmpty()) return;
    if (detail::Encloses(Clip(), bounds)) {
        BatchFor(texture, bounds).Append() = quad;
    } else if (!Clip().IsEmpty() && bounds.Overlaps(Clip())) {
        AddClipped(texture, quad, bounds.Intersection(Clip()));
    }
}

void DrawList::AddTriangle(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    AddQuad(texture, {a, b, c, c});
}

void DrawList::AddClipped(const Texture* texture, const Quad& quad, const Rect& bounds) {
    ConvexPolygon polygon(quad);
    polygon.KeepInside(Clip());
    // All parts pass the same bounds, so they land in the same batch.
    polygon.ForEachQuad([&](const Quad& part) { BatchFor(texture, bounds).Append() = part; });
}

// A nested clip can only narrow the one around it.
void DrawList::PushClip(const Rect& screenRect) { clips_.push_back(Clip().Intersection(screenRect)); }

void DrawList::PopClip() {
    // The first clip, the whole screen, is never removed.
    if (clips_.size() > 1) clips_.pop_back();
}

QuadList& DrawList::FindBatch(const Texture* texture, Rect bounds) {
    const IVec2 first(bounds.min * cellsPerPixel_), last(bounds.max * cellsPerPixel_);
    // One bit stands for a column: on a grid of 64, columns 2 to 4 set bits 2, 3 and 4.
    const std::uint64_t columns = (~0ULL << first.x) & (~0ULL >> (kColumns - 1 - last.x));
    const auto touches = [&](const Coverage& coverage) {
        std::uint64_t taken = 0;
        for (int row = first.y; row <= last.y; ++row) taken |= coverage[row];
        return (taken & columns) != 0;
    };

    std::size_t chosen = batchCount_;
    // Walks from the newest batch down and remembers the lowest one with this texture. The first
    // batch that shares a cell ends the walk, because going below it would hide the quad. That
    // batch may itself be chosen, as its check for the texture comes first. With batches A and B,
    // a quad of A's texture joins A if it is clear of B, and otherwise opens a third.
    for (std::size_t index = batchCount_; index-- > 0;) {
        if (batches_[index].texture == texture) chosen = index;
        if (touches(coverages_[index])) break;
    }
    // The new batch gets the index batchCount_ had before the call, so `chosen` is right for it
    // too.
    if (chosen == batchCount_) OpenBatch(texture);
    for (int row = first.y; row <= last.y; ++row) coverages_[chosen][row] |= columns;
    return batches_[chosen].quads;
}

void DrawList::OpenBatch(const Texture* texture) {
    // Both arrays grow together, since one index serves a batch and its coverage.
    if (batchCount_ == batches_.size()) {
        batches_.emplace_back();
        coverages_.emplace_back();
    }
    batches_[batchCount_].texture = texture;
    batches_[batchCount_].quads.Clear();
    coverages_[batchCount_].fill(0);
    ++batchCount_;
}

}  // namespace engine
