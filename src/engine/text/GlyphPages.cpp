#include "engine/text/GlyphPages.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Application.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kShelfStep = 8;
/// Clear pixels around a glyph: one is drawn, for a smooth edge, and one keeps filtering from the neighbours.
constexpr int kMargin = 2;
/// What a frame rasterises of the glyphs that can wait, in plain glyphs: a fraction of a millisecond. Growing a glyph
/// for its outline takes several times as long as drawing it plain.
constexpr int kWorkPerFrame = 36, kStrokedWork = 6;

float ToQuarters(float pixels) { return std::round(pixels * 4) / 4; }

void Paint(CoverageMap& page, const PixelRegion& cell, const GlyphBitmap& glyph) {
    for (int y = 0; y < cell.height; ++y) std::fill_n(&page.At(cell.x, cell.y + y), cell.width, 0);
    for (int y = 0; y < glyph.height; ++y)
        std::copy_n(&glyph.coverage[size_t(y) * glyph.width], glyph.width,
                    &page.At(cell.x + kMargin, cell.y + kMargin + y));
}

}  // namespace

GlyphPages::GlyphPages() {
    App().On(Phase::Input).Add(this, [this] {
        spent_ = 0;
        EmptyIfFull();
    });
}

const GlyphImage& GlyphPages::Get(Face& face, uint32_t glyph, GlyphRaster raster) {
    return *Find(face, glyph, raster, false);
}

const GlyphImage* GlyphPages::GetUnlessBusy(Face& face, uint32_t glyph, GlyphRaster raster) {
    return Find(face, glyph, raster, true);
}

const GlyphImage* GlyphPages::Find(Face& face, uint32_t glyph, GlyphRaster raster, bool mayWait) {
    raster.size = ToQuarters(raster.size);
    raster.strokeRadius = ToQuarters(raster.strokeRadius);
    const Key key{&face, glyph, raster.size, raster.strokeRadius, raster.shift};
    if (const auto found = images_.find(key); found != images_.end()) return &found->second;
    if (mayWait && spent_ >= kWorkPerFrame) return nullptr;
    spent_ += raster.strokeRadius > 0 ? kStrokedWork : 1;
    ++rasterCount_;
    return &images_.emplace(key, Store(face.Rasterise(glyph, raster))).first->second;
}

GlyphImage GlyphPages::Store(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * kMargin, height = bitmap.height + 2 * kMargin;
    if (bitmap.coverage.empty() || width > kPageSize || height > kPageSize) return {};

    Shelf& shelf = ShelfFor(width, height);
    const PixelRegion cell{shelf.filled, shelf.top, width, height};
    shelf.filled += width;
    Texture& page = pages_[shelf.page];
    Paint(page.EditCoverage(cell), cell, bitmap);

    const Rect rect{Vec2(bitmap.left, bitmap.top - bitmap.height), Vec2(bitmap.left + bitmap.width, bitmap.top)};
    return {&page, rect.Grown(1), page.UvOf({cell.x + 1, cell.y + 1, width - 2, height - 2})};
}

GlyphPages::Shelf& GlyphPages::ShelfFor(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_)
        if (shelf.height == height && shelf.filled + width <= kPageSize) return shelf;

    const Shelf last = shelves_.empty() ? Shelf{} : shelves_.back();
    Shelf next{last.page, last.top + last.height, height, 0};
    if (next.top + height > kPageSize) next = {last.page + 1, 0, height, 0};
    if (next.page == pages_.size()) pages_.emplace_back(CoverageMap(kPageSize, kPageSize));
    return shelves_.emplace_back(next);
}

void GlyphPages::EmptyIfFull() {
    // What a single frame needs has to fit, or every frame would rasterise it anew.
    if (std::exchange(wasJustEmptied_, false)) pageBudget_ = std::max(pageBudget_, PagesInUse() + 1);
    if (PagesInUse() <= pageBudget_) return;
    images_.clear();
    shelves_.clear();
    ++generation_;
    wasJustEmptied_ = true;
}

}  // namespace engine
