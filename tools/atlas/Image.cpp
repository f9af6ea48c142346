/*
 * Converts between PNG data and Image through libpng's simplified interface, throwing libpng's
 * message when a step fails.
 */
#include "Image.h"

#include <png.h>

#include <stdexcept>

namespace atlas {

Image DecodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) throw std::runtime_error(png.message);
    // Set between the two calls: the first fills in the file's own format, and replacing it makes
    // the second convert to four bytes a pixel, as Rgba holds them.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.cells.data(), 0, nullptr)) throw std::runtime_error(png.message);
    return image;
}

void WritePng(const Image& image, const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGBA;
    // Trades a larger file for quicker writing.
    png.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&png, file.c_str(), 0, image.cells.data(), 0, nullptr))
        throw std::runtime_error(file.string() + ": " + png.message);
}

}  // namespace atlas
