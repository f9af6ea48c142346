/*
 * Decodes a PNG row by row into premultiplied bands, holding just the band being filled and, for a
 * halved page, two rows of the file. ReadRows drives libpng and calls back with the size and then
 * each row; ReadPageInBands turns those calls into bands, and ReadPage collects them. A callback's
 * false becomes a libpng error, so a stop and a damaged file end alike, and bands handed over
 * before either are not taken back.
 */
#include "platform/desktop/graphics/PageReader.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace platform {
namespace {

constexpr png_uint_32 kLargestSide = 8192;

/// Hands the rows of a PNG to `row` from the top, as eight-bit RGBA, once `size` has heard the width and the height;
/// either stops the reading by answering false. libpng leaves by a long jump on an error, so nothing here that it could
/// skip has a destructor.
bool ReadRows(std::FILE* file, const std::function<bool(int, int)>& size,
              const std::function<bool(const png_byte*)>& row) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Volatile because it changes after setjmp: otherwise its value would be indeterminate once an
    // error has jumped back.
    png_bytep volatile buffer = nullptr;
    // Entered with a null `info` when the setup failed, or by the jump from a later libpng error.
    if (!info || setjmp(png_jmpbuf(png))) {
        if (buffer) png_free(png, buffer);
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    // The rows of an interlaced image are complete only after several passes, and this makes one.
    if (width > kLargestSide || height > kLargestSide || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        png_error(png, "not a page");
    // Palettes, low bit depths, 16 bits, grey and missing alpha all become four bytes a pixel; the
    // row size is checked below, as the callbacks rely on it.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t{width} * 4) png_error(png, "not RGBA");
    buffer = static_cast<png_bytep>(png_malloc(png, png_get_rowbytes(png, info)));
    if (!size(static_cast<int>(width), static_cast<int>(height))) png_error(png, "stopped");
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, buffer, nullptr);
        if (!row(buffer)) png_error(png, "stopped");
    }
    png_free(png, buffer);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

void Premultiply(const png_byte* rgba, engine::Pixel* pixels, int width) {
    for (int x = 0; x < width; ++x, rgba += 4) {
        const int alpha = rgba[3];
        // Red 200 at alpha 128 becomes 100; rounding down keeps a colour from exceeding its alpha.
        pixels[x] = {static_cast<std::uint8_t>(rgba[0] * alpha / 255), static_cast<std::uint8_t>(rgba[1] * alpha / 255),
                     static_cast<std::uint8_t>(rgba[2] * alpha / 255), rgba[3]};
    }
}

/// The mean of two rows, each of their pairs of pixels one pixel.
void AddHalfRow(const std::vector<engine::Pixel>& top, const std::vector<engine::Pixel>& bottom, engine::Pixel* half,
                int halfWidth) {
    const int width = static_cast<int>(top.size());
    for (int x = 0; x < halfWidth; ++x) {
        // For a width of 5, the third pixel has left and right both at 4, so the edge counts
        // twice.
        const int left = 2 * x, right = std::min(2 * x + 1, width - 1);
        const auto mean = [&](std::uint8_t engine::Pixel::*channel) {
            return static_cast<std::uint8_t>(
                (top[left].*channel + top[right].*channel + bottom[left].*channel + bottom[right].*channel + 2) / 4);
        };
        half[x] = {mean(&engine::Pixel::r), mean(&engine::Pixel::g), mean(&engine::Pixel::b), mean(&engine::Pixel::a)};
    }
}

}  // namespace

bool ReadPageInBands(const std::filesystem::path& path, bool isHalved, int pixelsABand,
                     const std::function<bool(int, int)>& size, const std::function<bool(engine::Bitmap)>& band) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    int width = 0, height = 0, rowsABand = 4;
    engine::Bitmap filling;
    std::vector<engine::Pixel> top, bottom;
    int y = 0;
    const auto sized = [&](int fileWidth, int fileHeight) {
        width = isHalved ? (fileWidth + 1) / 2 : fileWidth;
        height = isHalved ? (fileHeight + 1) / 2 : fileHeight;
        // With 131072 pixels a band, a width of 3000 allows 43 rows, cut to 40; there are never
        // fewer than 4.
        rowsABand = std::max(pixelsABand / width / 4 * 4, 4);
        top.resize(isHalved ? size_t(fileWidth) : 0);
        bottom.resize(top.size());
        return size(width, height);
    };
    const auto rowOf = [&](int row) {
        // Relies on a handed-over band leaving `filling` empty; the last band is as short as the
        // rows that remain.
        if (filling.pixels.empty()) filling = engine::Bitmap(width, std::min(rowsABand, height - row));
        return &filling.At(0, row % rowsABand);
    };
    // A band goes once its last row is in.
    const auto filled = [&](int row) { return row % rowsABand < filling.height - 1 || band(std::move(filling)); };
    const auto row = [&](const png_byte* rgba) {
        // Counts the file's rows, not the halved ones; the check for an odd height needs the
        // total.
        const int at = y++;
        if (!isHalved) {
            Premultiply(rgba, rowOf(at), width);
            return filled(at);
        }
        if (at % 2 == 0) {
            Premultiply(rgba, top.data(), int(top.size()));
            return true;
        }
        Premultiply(rgba, bottom.data(), int(bottom.size()));
        AddHalfRow(top, bottom, rowOf(at / 2), width);
        return filled(at / 2);
    };
    bool isRead = ReadRows(file, sized, row);
    std::fclose(file);
    if (isRead && isHalved && y % 2 == 1) {  // the last row of an odd height
        // At a height of 5, row 4 is still in `top`; paired with itself it makes row 2, the last
        // of 3, which completes the final band.
        AddHalfRow(top, top, rowOf(y / 2), width);
        isRead = filled(y / 2);
    }
    return isRead;
}

std::optional<PageBands> ReadPage(const std::filesystem::path& path, bool isHalved, int pixelsABand) {
    PageBands page;
    const bool isRead = ReadPageInBands(
        path, isHalved, pixelsABand,
        [&](int width, int height) {
            page.width = width;
            page.height = height;
            return true;
        },
        [&](engine::Bitmap band) {
            page.bands.push_back(std::move(band));
            return true;
        });
    // Bands collected before a failure are dropped, so the caller gets the whole page or nothing.
    return isRead ? std::optional(std::move(page)) : std::nullopt;
}

}  // namespace platform
