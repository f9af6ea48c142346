/*
 * Loads OpenAL and the Vorbis decoder at run time and looks up each listed function by name into
 * one table. The table is made once and shared by all callers, complete or not at all. Nothing
 * here closes the libraries, so its pointers stay valid.
 */
#include "platform/desktop/audio/AudioLibraries.h"

#include <dlfcn.h>

#include <optional>
#include <stdexcept>

namespace platform {
namespace {

template <class Function>
bool Find(void* library, const char* name, Function& function) {
    // A null handle is not passed on, since dlsym may take it for a search through everything
    // already loaded.
    function = library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
    return function != nullptr;
}

std::optional<AudioLibraries> Open() {
    void* openAl = dlopen("libopenal.so.1", RTLD_NOW | RTLD_LOCAL);
    void* vorbis = dlopen("libvorbisfile.so.3", RTLD_NOW | RTLD_LOCAL);
    AudioLibraries found;
    bool complete = true;
#define PEMBLE_FIND_OPENAL(name) complete &= Find(openAl, #name, found.name);
#define PEMBLE_FIND_VORBIS(name) complete &= Find(vorbis, #name, found.name);
    PEMBLE_OPENAL_FUNCTIONS(PEMBLE_FIND_OPENAL)
    PEMBLE_VORBIS_FUNCTIONS(PEMBLE_FIND_VORBIS)
    if (complete) return found;
    return std::nullopt;
}

}  // namespace

const AudioLibraries* OpenAudioLibraries() {
    // A failed attempt is kept too, so a missing library is not looked for again.
    static const std::optional<AudioLibraries> libraries = Open();
    return libraries ? &*libraries : nullptr;
}

const AudioLibraries& Audio() {
    const AudioLibraries* libraries = OpenAudioLibraries();
    if (!libraries) throw std::runtime_error("Sound cannot play without OpenAL and the Ogg Vorbis decoder");
    return *libraries;
}

}  // namespace platform
