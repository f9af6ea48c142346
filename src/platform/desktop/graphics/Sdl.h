#pragma once

#include <SDL.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string_view>

namespace platform {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Says what could not be done, and SDL's reason.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(std::string_view what) : std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())) {}
};

/// Owns what an SDL function made; throws `failure` when it made nothing.
template <class T>
SdlPtr<T> Own(T* made, std::string_view failure) {
    if (!made) throw SdlError(failure);
    return SdlPtr<T>(made);
}

/// Keeps SDL's video running for as long as it lives.
class SdlVideo {
public:
    SdlVideo() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError("no display");
    }
    ~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

}  // namespace platform
