/*
 * Opens a font file on first use and turns its glyphs into coverage bitmaps. Open fills one
 * Opened, whose HarfBuzz half serves Shaper and Has and whose FreeType half serves Rasterise. A
 * failed load is kept as well, with a null shaper and null outlines, so later calls find nothing
 * without trying the file again.
 */
#include "engine/text/Face.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/text/TextLibraries.h"

namespace engine {
namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { (Text().*Release)(handle); }
};

/// Owns what a text library made, and gives it back to the library's function `Release`.
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

// FreeType thickens an outline to the right and upwards, so it is moved back by half to stay
// centred. At 32 pixels and a share of 0.05 the strength is 1.6 pixels, 102 in fixed point, and
// the move is 51. The cast needs an outline glyph, which Rasterise asks for with
// FT_LOAD_NO_BITMAP.
void Embolden(FT_Glyph glyph, float pixels) {
    FT_Outline* outline = &reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
    Text().FT_Outline_Embolden(outline, ToFixed(pixels));
    Text().FT_Outline_Translate(outline, -ToFixed(pixels / 2), -ToFixed(pixels / 2));
}

void Grow(FT_Glyph& glyph, float radius) {
    FT_Stroker stroker = nullptr;
    // Without a stroker the glyph simply stays as it was.
    if (Text().FT_Stroker_New(glyph->library, &stroker) != 0) return;
    Text().FT_Stroker_Set(stroker, ToFixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph by its outer border and frees the old one, which is why the handle comes
    // in by reference.
    Text().FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    Text().FT_Stroker_Done(stroker);
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{glyph.left, glyph.top, static_cast<int>(source.width), static_cast<int>(source.rows), {}};
    bitmap.coverage.reserve(size_t{source.width} * source.rows);
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows lie `pitch` bytes apart, which can differ from the width, so each is copied by
        // itself and the coverage ends up without gaps.
        const uint8_t* first = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + source.width);
    }
    return bitmap;
}

}  // namespace

/// HarfBuzz and FreeType read the same mapping, which outlives both.
struct Face::Opened {
    // Members are destroyed in reverse order: the shaper, then the library with its face, and this
    // last. Keep it first.
    Handle<hb_blob_t, &TextLibraries::hb_blob_destroy> mapping;
    Handle<FT_LibraryRec_, &TextLibraries::FT_Done_FreeType> library;
    FT_Face outlines = nullptr;  // owned by the library
    Handle<hb_font_t, &TextLibraries::hb_font_destroy> shaper;

    bool Load(const std::filesystem::path& file, unsigned index) {
        mapping.reset(Text().hb_blob_create_from_file_or_fail(file.c_str()));
        FT_Library started = nullptr;
        if (!mapping || Text().FT_Init_FreeType(&started) != 0) return false;
        library.reset(started);

        unsigned length = 0;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(Text().hb_blob_get_data(mapping.get(), &length));
        if (Text().FT_New_Memory_Face(started, bytes, length, index, &outlines) != 0) return false;

        // The font takes its own reference to this face, so the handle may let go when the
        // function returns.
        const Handle<hb_face_t, &TextLibraries::hb_face_destroy> face(Text().hb_face_create(mapping.get(), index));
        shaper.reset(Text().hb_font_create(face.get()));
        Text().hb_font_set_scale(shaper.get(), kUnitsPerEm, kUnitsPerEm);
        return true;
    }
};

Face::Face(std::filesystem::path file, unsigned index, float embolden)
    : file_(std::move(file)), index_(index), embolden_(embolden) {}

// Needs the complete Opened, which the header only declares.
Face::~Face() = default;

Face::Opened& Face::Open() {
    if (!opened_) {
        opened_ = std::make_unique<Opened>();
        if (!opened_->Load(file_, index_)) log::Error("Cannot read the font {}", file_.string());
    }
    return *opened_;
}

hb_font_t* Face::Shaper() { return Open().shaper.get(); }

bool Face::Has(char32_t character) {
    hb_codepoint_t glyph = 0;
    return Shaper() && Text().hb_font_get_nominal_glyph(Shaper(), character, &glyph);
}

GlyphBitmap Face::Rasterise(uint32_t glyph, const GlyphRaster& raster) {
    FT_Face outlines = Open().outlines;
    FT_Glyph image = nullptr;
    // At 72 dots per inch a point is a pixel, so the size goes in unconverted: 24 pixels become
    // 1536.
    if (!outlines || Text().FT_Set_Char_Size(outlines, 0, ToFixed(raster.size), 72, 72) != 0 ||
        Text().FT_Load_Glyph(outlines, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        Text().FT_Get_Glyph(outlines->glyph, &image) != 0)
        return {};

    // Thickening comes before growing, so that the border runs around the thickened strokes.
    if (embolden_ > 0) Embolden(image, embolden_ * raster.size);
    if (raster.strokeRadius > 0) Grow(image, raster.strokeRadius);
    FT_Vector pen{ToFixed(raster.shift), 0};
    GlyphBitmap bitmap;
    // Success swaps `image` for a bitmap glyph and frees the outline; failure leaves the outline
    // in place. Either way the call below frees what `image` then holds.
    if (Text().FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, &pen, /*destroy=*/true) == 0)
        bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(image));
    Text().FT_Done_Glyph(image);
    return bitmap;
}

}  // namespace engine
