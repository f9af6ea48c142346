#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/text/Face.h"

namespace engine {

/// A rasterised glyph. One with nothing to draw has no texture.
struct GlyphImage {
    const Texture* texture = nullptr;
    Rect rect{};  ///< In pixels from the pen.
    Rect uv{};
};

/// The textures that hold every rasterised glyph. When they have filled up, they are emptied between two frames,
/// and the texts that are still shown ask for their glyphs again.
class GlyphPages : public Tracked {
public:
    GlyphPages();

    /// Valid while `Generation` stays the same.
    const GlyphImage& Get(Face& face, uint32_t glyph, GlyphRaster raster);
    /// The same for a glyph that can wait: null when it has yet to be rasterised and this frame has already
    /// rasterised its share, so that it is asked for again in a later frame.
    const GlyphImage* GetUnlessBusy(Face& face, uint32_t glyph, GlyphRaster raster);
    int Generation() const { return generation_; }

    int PageCount() const { return static_cast<int>(pages_.size()); }
    /// How many glyphs have been rasterised.
    int RasterCount() const { return rasterCount_; }

private:
    using Key = std::tuple<const Face*, uint32_t, float, float, float>;

    /// A row of a page, filled from the left with glyphs of about one height.
    struct Shelf {
        size_t page = 0;
        int top = 0, height = 0, filled = 0;
    };

    const GlyphImage* Find(Face& face, uint32_t glyph, GlyphRaster raster, bool mayWait);
    GlyphImage Store(const GlyphBitmap& bitmap);
    Shelf& ShelfFor(int width, int height);
    size_t PagesInUse() const { return shelves_.empty() ? 0 : shelves_.back().page + 1; }
    void EmptyIfFull();

    std::deque<Texture> pages_;
    std::vector<Shelf> shelves_;
    std::map<Key, GlyphImage> images_;
    size_t pageBudget_ = 3;
    bool wasJustEmptied_ = false;
    int generation_ = 0, rasterCount_ = 0;
    /// The work of this frame's rasterising, in plain glyphs.
    int spent_ = 0;
};

}  // namespace engine
