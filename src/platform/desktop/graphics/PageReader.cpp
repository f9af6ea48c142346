#include "platform/desktop/graphics/PageReader.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace platform {
namespace {

constexpr png_uint_32 kLargestSide = 8192;

/// Hands the rows of a PNG to `row` from the top, as eight-bit RGBA, once `size` has heard the width and the height.
/// libpng leaves by a long jump on an error, so nothing here that it could skip has a destructor.
bool ReadRows(std::FILE* file, const std::function<void(int, int)>& size,
              const std::function<void(const png_byte*)>& row) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    png_bytep volatile buffer = nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        if (buffer) png_free(png, buffer);
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (width > kLargestSide || height > kLargestSide || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        png_error(png, "not a page");
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t{width} * 4) png_error(png, "not RGBA");
    buffer = static_cast<png_bytep>(png_malloc(png, png_get_rowbytes(png, info)));
    size(static_cast<int>(width), static_cast<int>(height));
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, buffer, nullptr);
        row(buffer);
    }
    png_free(png, buffer);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

void Premultiply(const png_byte* rgba, engine::Pixel* pixels, int width) {
    for (int x = 0; x < width; ++x, rgba += 4) {
        const int alpha = rgba[3];
        pixels[x] = {static_cast<std::uint8_t>(rgba[0] * alpha / 255), static_cast<std::uint8_t>(rgba[1] * alpha / 255),
                     static_cast<std::uint8_t>(rgba[2] * alpha / 255), rgba[3]};
    }
}

/// The mean of two rows, each of their pairs of pixels one pixel.
void AddHalfRow(const std::vector<engine::Pixel>& top, const std::vector<engine::Pixel>& bottom, engine::Pixel* half,
                int halfWidth) {
    const int width = static_cast<int>(top.size());
    for (int x = 0; x < halfWidth; ++x) {
        const int left = 2 * x, right = std::min(2 * x + 1, width - 1);
        const auto mean = [&](std::uint8_t engine::Pixel::*channel) {
            return static_cast<std::uint8_t>(
                (top[left].*channel + top[right].*channel + bottom[left].*channel + bottom[right].*channel + 2) / 4);
        };
        half[x] = {mean(&engine::Pixel::r), mean(&engine::Pixel::g), mean(&engine::Pixel::b), mean(&engine::Pixel::a)};
    }
}

}  // namespace

std::optional<PageBands> ReadPage(const std::filesystem::path& path, bool isHalved, int pixelsABand) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    PageBands page;
    int rowsABand = 2;
    std::vector<engine::Pixel> top, bottom;
    int y = 0;
    const auto size = [&](int width, int height) {
        page.width = isHalved ? (width + 1) / 2 : width;
        page.height = isHalved ? (height + 1) / 2 : height;
        rowsABand = std::max(pixelsABand / page.width / 2 * 2, 2);
        for (int first = 0; first < page.height; first += rowsABand)
            page.bands.emplace_back(page.width, std::min(rowsABand, page.height - first));
        top.resize(isHalved ? size_t(width) : 0);
        bottom.resize(top.size());
    };
    const auto rowOf = [&](int row) { return &page.bands[row / rowsABand].At(0, row % rowsABand); };
    const auto row = [&](const png_byte* rgba) {
        if (!isHalved) return Premultiply(rgba, rowOf(y++), page.width);
        if (y % 2 == 0) {
            Premultiply(rgba, top.data(), int(top.size()));
        } else {
            Premultiply(rgba, bottom.data(), int(bottom.size()));
            AddHalfRow(top, bottom, rowOf(y / 2), page.width);
        }
        ++y;
    };
    const bool isRead = ReadRows(file, size, row);
    std::fclose(file);
    if (!isRead) return std::nullopt;
    if (isHalved && y % 2 == 1) AddHalfRow(top, top, rowOf(y / 2), page.width);  // the last row of an odd height
    return page;
}

}  // namespace platform
