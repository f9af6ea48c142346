#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/ConvexPolygon.h"

namespace engine {
namespace {

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(channel * 255 + 0.5f); }

Vec2 Magnitudes(Vec2 vector) { return {std::abs(vector.x), std::abs(vector.y)}; }

Rect BoundsOf(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    return {glm::min(glm::min(a.position, b.position), glm::min(c.position, d.position)),
            glm::max(glm::max(a.position, b.position), glm::max(c.position, d.position))};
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

inline std::vector<Quad>& DrawList::BatchFor(const Texture* texture, const Rect& bounds) {
    return batchCount_ == 1 && batches_[0].texture == texture ? batches_[0].quads : FindBatch(texture, bounds);
}

void DrawList::Begin(Vec2 screenSize, Color clearColor) {
    batchCount_ = 0;
    clips_.assign(1, {{0, 0}, screenSize});
    cellsPerPixel_ = Vec2(kColumns, kRows) / (screenSize + 1.0f);
    clearColor_ = clearColor;
}

void DrawList::AddQuad(const Texture* texture, const Affine& toScreen, const Rect& rect, const Rect& uv, Color color) {
    if (color.a <= 0) return;
    const Pixel pixel = color == kWhite ? Pixel{255, 255, 255, 255} : Premultiply(color);
    const Vec2 corner = toScreen.Apply(rect.min), across = toScreen.x * rect.Width(), up = toScreen.y * rect.Height();
    const auto makeQuad = [&] {
        return Quad{{{corner, uv.min, pixel},
                     {corner + across, {uv.max.x, uv.min.y}, pixel},
                     {corner + across + up, uv.max, pixel},
                     {corner + up, {uv.min.x, uv.max.y}, pixel}}};
    };

    // Nearly every quad is wholly in sight, and is quicker to measure by its sides than by its corners.
    const Vec2 middle = corner + (across + up) * 0.5f, reach = (Magnitudes(across) + Magnitudes(up)) * 0.5f;
    const Rect bounds{middle - reach, middle + reach};
    if (bounds.IsEmpty() || !Encloses(Clip(), bounds)) return AddQuad(texture, makeQuad());
    std::vector<Quad>& quads = BatchFor(texture, bounds);
    quads.push_back(makeQuad());
}

void DrawList::AddQuad(const Texture* texture, const Quad& quad) {
    const Rect bounds = BoundsOf(quad);
    if (bounds.IsEmpty()) return;
    if (Encloses(Clip(), bounds)) {
        BatchFor(texture, bounds).push_back(quad);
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
    polygon.ForEachQuad([&](const Quad& part) { BatchFor(texture, bounds).push_back(part); });
}

void DrawList::PushClip(const Rect& screenRect) { clips_.push_back(Clip().Intersection(screenRect)); }

void DrawList::PopClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

std::vector<Quad>& DrawList::FindBatch(const Texture* texture, const Rect& bounds) {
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
    batches_[batchCount_].quads.clear();
    coverages_[batchCount_].fill(0);
    ++batchCount_;
}

}  // namespace engine
