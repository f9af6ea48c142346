#pragma once

#include <SDL_image.h>

namespace platform {

/// SDL2_image's functions. The library, with the libraries of every format that it knows, is opened at its first use
/// rather than with the game, whose start it would slow down.
struct ImageLibrary {
    decltype(&IMG_LoadTyped_RW) loadTyped;
    decltype(&IMG_SavePNG) savePng;
};

/// Null when the library is missing. Any thread may ask.
const ImageLibrary* OpenImageLibrary();

}  // namespace platform
