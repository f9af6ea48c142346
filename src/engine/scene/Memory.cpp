/*
 * Frees memory on request, doing nothing where there is no texture loader or the C library is not
 * glibc.
 */
#include "engine/scene/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/ports/TextureLoader.h"
#include "engine/scene/Application.h"

namespace engine {

void UnloadUnusedAssets() {
    if (TextureLoader* loader = App().FindPort<TextureLoader>()) loader->ReleaseUnused();
}

void ReclaimMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
