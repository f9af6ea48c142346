#include "platform/desktop/audio/SoundCard.h"

namespace platform {

std::unique_ptr<SoundCard> SoundCard::OpenDefault() {
    // Room for as many voices as a busy screen plays at once; OpenAL's own default of 256 holds mixing memory for each.
    static constexpr ALCint kVoices[] = {ALC_MONO_SOURCES, 48, ALC_STEREO_SOURCES, 16, 0};
    return Adopt(alcOpenDevice(nullptr), kVoices);
}

std::unique_ptr<SoundCard> SoundCard::Adopt(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    std::unique_ptr<SoundCard> card(new SoundCard(device));
    card->context_ = alcCreateContext(device, attributes);
    if (!card->context_ || !alcMakeContextCurrent(card->context_)) return nullptr;
    return card;
}

SoundCard::~SoundCard() {
    if (context_) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    alcCloseDevice(device_);
}

}  // namespace platform
