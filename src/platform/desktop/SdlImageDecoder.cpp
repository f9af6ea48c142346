#include "platform/desktop/SdlImageDecoder.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "platform/desktop/ImageLibrary.h"
#include "platform/desktop/graphics/Sdl.h"

namespace platform {
namespace {

constexpr int kLargestSide = 8192;
/// As many as the largest page of an atlas holds, and several times a downloaded promotion.
constexpr uint64_t kMostPixels = 4096 * 4096;

struct Size {
    uint64_t width, height;
};

uint64_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// From the header chunk, which must come first.
std::optional<Size> PngSize(std::string_view bytes) {
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return Size{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

/// From the first frame header, walking the segments before it as the decoder does.
std::optional<Size> JpegSize(std::string_view bytes) {
    size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) {
            ++at;  // stray bytes between segments, which the decoder skips as well
            continue;
        }
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {
            ++at;  // fill
            continue;
        }
        at += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // markers without a segment
        if (marker == 0xD9 || marker == 0xDA || at + 2 > bytes.size()) return std::nullopt;  // no frame before the data
        const uint64_t length = BigEndian(bytes, at, 2);
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            if (at + 7 > bytes.size()) return std::nullopt;
            return Size{BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 3, 2)};
        }
        if (length < 2) return std::nullopt;
        at += length;
    }
    return std::nullopt;
}

/// By its first bytes. SDL2_image's other readers never see a download.
const char* FormatOf(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return "PNG";
    return bytes.starts_with("\xFF\xD8") ? "JPG" : nullptr;
}

/// Whether the picture that the header declares is one to decode at all: the decoder would make room for every
/// pixel of it before reading the first.
bool DeclaresAFittingPicture(std::string_view bytes, std::string_view format) {
    const std::optional<Size> size = format == "PNG" ? PngSize(bytes) : JpegSize(bytes);
    return size && size->width > 0 && size->height > 0 && size->width <= kLargestSide && size->height <= kLargestSide &&
           size->width * size->height <= kMostPixels;
}

SdlPtr<SDL_Surface> Load(std::string_view bytes) {
    const char* format = FormatOf(bytes);
    if (!format || bytes.size() > std::numeric_limits<int>::max() || !DeclaresAFittingPicture(bytes, format))
        return nullptr;
    const ImageLibrary* library = OpenImageLibrary();
    if (!library) return nullptr;
    return SdlPtr<SDL_Surface>(
        library->loadTyped(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE, format));
}

}  // namespace

std::optional<engine::Bitmap> SdlImageDecoder::Decode(std::string_view bytes) {
    SdlPtr<SDL_Surface> surface = Load(bytes);
    if (!surface || surface->w > kLargestSide || surface->h > kLargestSide) return std::nullopt;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;

    // SDL premultiplies ARGB alone, but treats the three colours alike, and alpha is the top byte in both orders.
    engine::Bitmap bitmap(surface->w, surface->h);
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), surface->w * int(sizeof(engine::Pixel)));
    return bitmap;
}

}  // namespace platform
