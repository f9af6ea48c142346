#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>

#include "engine/render/ConvexPolygon.h"

namespace engine {
namespace {

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(channel * 255 + 0.5f); }

/// Exactly opaque white, the usual tint, which needs no arithmetic.
bool IsWhite(const Color& color) { return std::memcmp(&color, &kWhite, sizeof(Color)) == 0; }

Rect BoundsOf(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    return {glm::min(glm::min(a.position, b.position), glm::min(c.position, d.position)),
            glm::max(glm::max(a.position, b.position), glm::max(c.position, d.position))};
}

/// The x and y of two corners, which the compiler works on at once.
using CornerPair = float __attribute__((vector_size(4 * sizeof(float))));

CornerPair Twice(const Vec2& point) {
    const CornerPair twice = {point.x, point.y, point.x, point.y};
    return twice;
}

/// Makes the vertex at the first or the second corner of the pair.
void Place(Vertex& vertex, const CornerPair& pair, int which, Vec2 uv, Pixel color) {
    const float* corner = reinterpret_cast<const float*>(&pair) + 2 * which;
    std::memcpy(static_cast<void*>(&vertex.position), corner, sizeof(Vec2));
    vertex.uv = uv;
    vertex.color = color;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

}  // namespace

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

inline QuadList& DrawList::BatchFor(const Texture* texture, Rect bounds) {
    return batchCount_ == 1 && batches_[0].texture == texture ? batches_[0].quads : FindBatch(texture, bounds);
}

void DrawList::Begin(Vec2 screenSize, Color clearColor) {
    batchCount_ = 0;
    clips_.assign(1, {{0, 0}, screenSize});
    cellsPerPixel_ = Vec2(kColumns, kRows) / (screenSize + 1.0f);
    clearColor_ = clearColor;
}

void DrawList::AddQuad(const Texture* texture, const Affine& toScreen, const Rect& rect, const Rect& uv,
                       const Color& color) {
    if (color.a <= 0) return;
    // The corners go two at a time: a and b along the bottom, then d and c along the top.
    const CornerPair x = Twice(toScreen.x), y = Twice(toScreen.y);
    const CornerPair across = {0, 0, rect.Width(), rect.Width()};
    const CornerPair ab = x * rect.min.x + y * rect.min.y + Twice(toScreen.origin) + x * across;
    const CornerPair dc = ab + y * rect.Height();
    const auto fill = [&](Quad& quad) {
        const Pixel pixel = IsWhite(color) ? Pixel{255, 255, 255, 255} : Premultiply(color);
        Place(quad[0], ab, 0, uv.min, pixel);
        Place(quad[1], ab, 1, {uv.max.x, uv.min.y}, pixel);
        Place(quad[2], dc, 1, uv.max, pixel);
        Place(quad[3], dc, 0, {uv.min.x, uv.max.y}, pixel);
    };

    // Nearly every quad is wholly in sight, and goes straight into its batch.
    const CornerPair low = ab < dc ? ab : dc, high = ab < dc ? dc : ab;
    const Rect bounds{{std::min(low[0], low[2]), std::min(low[1], low[3])},
                      {std::max(high[0], high[2]), std::max(high[1], high[3])}};
    if (bounds.IsEmpty() || !Encloses(Clip(), bounds)) {
        Quad quad;
        fill(quad);
        return AddQuad(texture, quad);
    }
    fill(BatchFor(texture, bounds).Append());
}

void DrawList::AddQuad(const Texture* texture, const Quad& quad) {
    const Rect bounds = BoundsOf(quad);
    if (bounds.IsEmpty()) return;
    if (Encloses(Clip(), bounds)) {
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
    polygon.ForEachQuad([&](const Quad& part) { BatchFor(texture, bounds).Append() = part; });
}

void DrawList::PushClip(const Rect& screenRect) { clips_.push_back(Clip().Intersection(screenRect)); }

void DrawList::PopClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

QuadList& DrawList::FindBatch(const Texture* texture, Rect bounds) {
    const IVec2 first(bounds.min * cellsPerPixel_), last(bounds.max * cellsPerPixel_);
    const std::uint64_t columns = (~0ULL << first.x) & (~0ULL >> (kColumns - 1 - last.x));
    const auto touches = [&](const Coverage& coverage) {
        std::uint64_t taken = 0;
        for (int row = first.y; row <= last.y; ++row) taken |= coverage[row];
        return (taken & columns) != 0;
    };

    std::size_t chosen = batchCount_;
    for (std::size_t index = batchCount_; index-- > 0;) {
        if (batches_[index].texture == texture) chosen = index;
        if (touches(coverages_[index])) break;
    }
    if (chosen == batchCount_) OpenBatch(texture);
    for (int row = first.y; row <= last.y; ++row) coverages_[chosen][row] |= columns;
    return batches_[chosen].quads;
}

void DrawList::OpenBatch(const Texture* texture) {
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
