#include "platform/desktop/audio/SoundCard.h"

#include <AL/efx.h>

#include "platform/desktop/audio/AudioLibraries.h"

namespace platform {

std::unique_ptr<SoundCard> SoundCard::OpenDefault() {
    // Room for as many voices as a busy screen plays at once. The mixer keeps state for 256 voices whatever the counts,
    // but without effect sends, which the game never uses, each voice's is smaller: the context takes 0.8 MB less.
    static constexpr ALCint kVoices[] = {ALC_MONO_SOURCES, 48, ALC_STEREO_SOURCES, 16, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    const AudioLibraries* audio = OpenAudioLibraries();
    return audio ? Adopt(audio->alcOpenDevice(nullptr), kVoices) : nullptr;
}

std::unique_ptr<SoundCard> SoundCard::Adopt(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    std::unique_ptr<SoundCard> card(new SoundCard(device));
    card->context_ = Audio().alcCreateContext(device, attributes);
    if (!card->context_ || !Audio().alcMakeContextCurrent(card->context_)) return nullptr;
    return card;
}

SoundCard::~SoundCard() {
    if (context_) {
        Audio().alcMakeContextCurrent(nullptr);
        Audio().alcDestroyContext(context_);
    }
    Audio().alcCloseDevice(device_);
}

}  // namespace platform
