#include "platform/desktop/audio/SoundCard.h"

namespace platform {

std::unique_ptr<SoundCard> SoundCard::OpenDefault() { return Adopt(alcOpenDevice(nullptr), nullptr); }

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
