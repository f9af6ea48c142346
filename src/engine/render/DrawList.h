#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Texture;

/// A corner, in screen pixels from the bottom left.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;
};

/// Four corners in order around a convex shape. A triangle repeats its last one.
using Quad = std::array<Vertex, 4>;

Pixel Premultiply(Color color);

namespace detail {

/// Exactly opaque white, the usual tint, which needs no arithmetic.
inline bool IsWhite(const Color& color) { return std::memcmp(&color, &kWhite, sizeof(Color)) == 0; }

inline bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

/// The x and y of two corners, which the compiler works on at once.
using CornerPair = float __attribute__((vector_size(4 * sizeof(float))));

inline CornerPair Twice(const Vec2& point) {
    const CornerPair twice = {point.x, point.y, point.x, point.y};
    return twice;
}

/// Makes the vertex at the first or the second corner of the pair.
inline void Place(Vertex& vertex, const CornerPair& pair, int which, Vec2 uv, Pixel color) {
    const float* corner = reinterpret_cast<const float*>(&pair) + 2 * which;
    std::memcpy(static_cast<void*>(&vertex.position), corner, sizeof(Vec2));
    vertex.uv = uv;
    vertex.color = color;
}

}  // namespace detail

/// A batch's quads, in one block that keeps its memory from frame to frame, so that appending seldom allocates.
/// It reads like a vector.
class QuadList {
public:
    /// A new quad at the end, for the caller to fill in.
    Quad& Append() {
        if (count_ == capacity_) Grow();
        return quads_[count_++];
    }
    void Clear() { count_ = 0; }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const Quad* begin() const { return quads_.get(); }
    const Quad* end() const { return quads_.get() + count_; }
    const Quad& operator[](std::size_t index) const { return quads_[index]; }
    const Quad& front() const { return quads_[0]; }

private:
    void Grow();

    std::unique_ptr<Quad[]> quads_;
    std::size_t count_ = 0, capacity_ = 0;
};

/// What one frame shows, back to front. Each quad joins the earliest batch of its texture that it can reach without
/// passing under something it overlaps, so interleaved pictures and text make few draw calls. Memory is kept for reuse.
class DrawList {
public:
    /// One draw call. Without a texture its quads are plain colour.
    struct Batch {
        const Texture* texture = nullptr;
        QuadList quads;
    };

    /// Empties the list for a new frame.
    void Begin(Vec2 screenSize, Color clearColor);

    /// Shows the `uv` part of the texture (see Texture::UvOf) on `rect`, which `toScreen` puts on the screen.
    /// Inline, as it draws nearly every picture.
    [[gnu::always_inline]] void AddQuad(const Texture* texture, const Affine& toScreen, const Rect& rect,
                                        const Rect& uv, const Color& color);
    void AddQuad(const Texture* texture, const Quad& quad);
    void AddTriangle(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c);

    /// Cuts everything added until the matching PopClip to `screenRect`, within the clips already pushed.
    void PushClip(const Rect& screenRect);
    void PopClip();
    /// The part of the screen that can still be drawn on.
    const Rect& Clip() const { return clips_.back(); }

    Vec2 ScreenSize() const { return clips_.front().max; }
    Color ClearColor() const { return clearColor_; }
    std::span<const Batch> Batches() const { return {batches_.data(), batchCount_}; }

private:
    static constexpr int kColumns = 64, kRows = 128;
    /// The cells of a coarse grid over the screen that a batch touches, one bit for each. Nothing can pass under
    /// the first batch, so that one need not be exact.
    using Coverage = std::array<std::uint64_t, kRows>;

    void AddClipped(const Texture* texture, const Quad& quad, const Rect& bounds);
    QuadList& BatchFor(const Texture* texture, Rect bounds) {
        return batchCount_ == 1 && batches_[0].texture == texture ? batches_[0].quads : FindBatch(texture, bounds);
    }
    QuadList& FindBatch(const Texture* texture, Rect bounds);
    void OpenBatch(const Texture* texture);

    std::vector<Batch> batches_;
    std::vector<Coverage> coverages_;
    std::size_t batchCount_ = 0;
    std::vector<Rect> clips_{Rect{}};
    Vec2 cellsPerPixel_{0, 0};
    Color clearColor_{};
};

inline void DrawList::AddQuad(const Texture* texture, const Affine& toScreen, const Rect& rect, const Rect& uv,
                              const Color& color) {
    using detail::CornerPair, detail::Place, detail::Twice;
    if (color.a <= 0) return;
    // The corners go two at a time: a and b along the bottom, then d and c along the top.
    const CornerPair x = Twice(toScreen.x), y = Twice(toScreen.y);
    const CornerPair across = {0, 0, rect.Width(), rect.Width()};
    const CornerPair ab = x * rect.min.x + y * rect.min.y + Twice(toScreen.origin) + x * across;
    const CornerPair dc = ab + y * rect.Height();
    const auto fill = [&](Quad& quad) {
        const Pixel pixel = detail::IsWhite(color) ? Pixel{255, 255, 255, 255} : Premultiply(color);
        Place(quad[0], ab, 0, uv.min, pixel);
        Place(quad[1], ab, 1, {uv.max.x, uv.min.y}, pixel);
        Place(quad[2], dc, 1, uv.max, pixel);
        Place(quad[3], dc, 0, {uv.min.x, uv.max.y}, pixel);
    };

    // Nearly every quad is wholly in sight, and goes straight into its batch.
    const CornerPair low = ab < dc ? ab : dc, high = ab < dc ? dc : ab;
    const Rect bounds{{std::min(low[0], low[2]), std::min(low[1], low[3])},
                      {std::max(high[0], high[2]), std::max(high[1], high[3])}};
    if (bounds.IsEmpty() || !detail::Encloses(Clip(), bounds)) {
        Quad quad;
        fill(quad);
        return AddQuad(texture, quad);
    }
    fill(BatchFor(texture, bounds).Append());
}

}  // namespace engine
