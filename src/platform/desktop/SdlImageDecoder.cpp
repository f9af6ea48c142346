#include "platform/desktop/SdlImageDecoder.h"

#include <limits>

#include "platform/desktop/ImageLibrary.h"
#include "platform/desktop/graphics/Sdl.h"

namespace platform {
namespace {

constexpr int kLargestSide = 8192;

/// By its first bytes. SDL2_image's other readers never see a download.
const char* FormatOf(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return "PNG";
    return bytes.starts_with("\xFF\xD8") ? "JPG" : nullptr;
}

SdlPtr<SDL_Surface> Load(std::string_view bytes) {
    const char* format = FormatOf(bytes);
    if (!format || bytes.size() > std::numeric_limits<int>::max()) return nullptr;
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
