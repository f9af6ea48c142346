#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace platform {

// The functions that sound takes from OpenAL and from the Ogg Vorbis decoder.
// clang-format off
#define PEMBLE_OPENAL_FUNCTIONS(F) \
    F(alBufferData) \
    F(alDeleteBuffers) \
    F(alDeleteSources) \
    F(alGenBuffers) \
    F(alGenSources) \
    F(alGetSourcei) \
    F(alIsSource) \
    F(alSourcePause) \
    F(alSourcePlay) \
    F(alSourceQueueBuffers) \
    F(alSourceUnqueueBuffers) \
    F(alSourcef) \
    F(alSourcei) \
    F(alcCloseDevice) \
    F(alcCreateContext) \
    F(alcDestroyContext) \
    F(alcMakeContextCurrent) \
    F(alcOpenDevice)
#define PEMBLE_VORBIS_FUNCTIONS(F) \
    F(ov_clear) \
    F(ov_fopen) \
    F(ov_info) \
    F(ov_pcm_seek) \
    F(ov_pcm_total) \
    F(ov_read) \
    F(ov_streams)
// clang-format on

/// The sound libraries' functions. They are opened with the sound card, beside the game, rather than with the game: in
/// the dynamic linker's search they would slow down every library that opens after them, the graphics driver's above
/// all.
struct AudioLibraries {
#define PEMBLE_AUDIO_FUNCTION(name) decltype(&::name) name = nullptr;
    PEMBLE_OPENAL_FUNCTIONS(PEMBLE_AUDIO_FUNCTION)
    PEMBLE_VORBIS_FUNCTIONS(PEMBLE_AUDIO_FUNCTION)
#undef PEMBLE_AUDIO_FUNCTION
};

/// Null when a library is missing. Opens them at the first call; any thread may ask, and one that asks while they
/// open waits for them.
const AudioLibraries* OpenAudioLibraries();

/// The same, for a sound file or a sound card, which need them; throws when they are missing.
const AudioLibraries& Audio();

}  // namespace platform
