#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct hb_font_t;

namespace engine {

/// How one glyph is to be rasterised. Lengths are pixels.
struct GlyphRaster {
    float size = 0;
    float strokeRadius = 0;  ///< Above 0: the glyph grown by this much, to lie behind the plain one.
    float shift = 0;         ///< The pen's position within its pixel, from 0 to 1.
};

/// The coverage of one glyph, top row first; `left` and `top` place it from the pen.
struct GlyphBitmap {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint8_t> coverage;
};

/// One typeface of a font file. The file is mapped when a character is first looked for in it;
/// a file that cannot be read is reported once and has no characters.
class Face {
public:
    /// The units of the shaper's positions.
    static constexpr int kUnitsPerEm = 4096;

    /// `embolden` thickens its strokes by a share of the em, to match the faces that it stands beside.
    Face(std::filesystem::path file, unsigned index, float embolden = 0);
    ~Face();

    bool Has(char32_t character);
    bool IsOpen() const { return opened_ != nullptr; }

    /// Null when the file cannot be read.
    hb_font_t* Shaper();
    GlyphBitmap Rasterise(uint32_t glyph, const GlyphRaster& raster);

private:
    struct Opened;
    Opened& Open();

    std::filesystem::path file_;
    unsigned index_;
    float embolden_;
    std::unique_ptr<Opened> opened_;
};

}  // namespace engine
