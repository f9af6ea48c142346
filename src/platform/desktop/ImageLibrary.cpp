/*
 * Loads SDL2_image at run time and hands out its functions, or null when the file or one of the
 * functions is missing.
 */
#include "platform/desktop/ImageLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace platform {

const ImageLibrary* OpenImageLibrary() {
    // Initialised once even when threads race, and a failure is kept too, without another try. The
    // handle is never closed, so the pointers stay valid.
    static const std::optional<ImageLibrary> library = []() -> std::optional<ImageLibrary> {
        void* handle = dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return std::nullopt;
        const auto start = reinterpret_cast<decltype(&IMG_Init)>(dlsym(handle, "IMG_Init"));
        const ImageLibrary found{reinterpret_cast<decltype(&IMG_LoadTyped_RW)>(dlsym(handle, "IMG_LoadTyped_RW")),
                                 reinterpret_cast<decltype(&IMG_SavePNG)>(dlsym(handle, "IMG_SavePNG"))};
        if (!start || !found.loadTyped || !found.savePng) return std::nullopt;
        start(IMG_INIT_PNG | IMG_INIT_JPG);
        return found;
    }();
    return library ? &*library : nullptr;
}

}  // namespace platform
