/*
 * Paints draw lists into a texture on a hidden window and reads the pixels back into memory. The
 * first Take builds the Studio, which later shots reuse; Save goes through Take and writes the
 * result with SDL2_image.
 */
#include "platform/desktop/Screenshots.h"

#include "platform/desktop/ImageLibrary.h"
#include "platform/desktop/graphics/FramePainter.h"

namespace platform {
namespace {

int PitchOf(const engine::Bitmap& bitmap) { return bitmap.width * int(sizeof(engine::Pixel)); }

}  // namespace

// The order of the members matters: the window needs video running and the painter needs the
// window, and they are destroyed in reverse.
struct Screenshots::Studio {
    explicit Studio(const std::filesystem::path& dataFolder)
        : window(Own(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), "no offscreen window")),
          painter(*window, dataFolder) {}

    SdlVideo video;
    SdlPtr<SDL_Window> window;
    FramePainter painter;
};

Screenshots::Screenshots(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

// Defined here because the unique_ptr needs the complete Studio to delete it.
Screenshots::~Screenshots() = default;

engine::Bitmap Screenshots::Take(const engine::DrawList& frame) {
    if (!studio_) {
        // SDL reads this hint when video starts, so it must be set before the Studio exists. The
        // override priority beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        studio_ = std::make_unique<Studio>(dataFolder_);
    }
    SDL_Renderer* renderer = studio_->painter.Renderer();
    engine::Bitmap shot(int(frame.ScreenSize().x), int(frame.ScreenSize().y));
    // The picture gets its size from this texture, not from the 16 by 16 window.
    const auto target =
        Own(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, shot.width, shot.height),
            "no texture to paint on");
    if (SDL_SetRenderTarget(renderer, target.get()) != 0) throw SdlError("cannot paint on a texture");
    studio_->painter.Paint(frame);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot.pixels.data(), PitchOf(shot)) != 0)
        throw SdlError("cannot read the picture back");
    return shot;
}

void Screenshots::Save(const engine::DrawList& frame, const std::filesystem::path& file) {
    engine::Bitmap shot = Take(frame);
    // The surface borrows the pixels of shot without copying them, so shot must outlive it.
    const auto surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(shot.pixels.data(), shot.width, shot.height, 32,
                                                                PitchOf(shot), SDL_PIXELFORMAT_RGBA32),
                             "no memory for the picture");
    const ImageLibrary* library = OpenImageLibrary();
    if (!library || library->savePng(surface.get(), file.c_str()) != 0) throw SdlError("cannot write " + file.string());
}

}  // namespace platform
