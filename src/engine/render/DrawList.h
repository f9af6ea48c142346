#pragma once

#include <array>
#include <cstdint>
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
    void AddQuad(const Texture* texture, const Affine& toScreen, const Rect& rect, const Rect& uv, const Color& color);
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
    QuadList& BatchFor(const Texture* texture, Rect bounds);
    QuadList& FindBatch(const Texture* texture, Rect bounds);
    void OpenBatch(const Texture* texture);

    std::vector<Batch> batches_;
    std::vector<Coverage> coverages_;
    std::size_t batchCount_ = 0;
    std::vector<Rect> clips_{Rect{}};
    Vec2 cellsPerPixel_{0, 0};
    Color clearColor_{};
};

}  // namespace engine
