#pragma once

#include <AL/alc.h>

#include <memory>

namespace platform {

/// An open OpenAL device, whose context is the current one for as long as this lives.
class SoundCard {
public:
    /// The system's default device, or null when there is none. Can take seconds.
    static std::unique_ptr<SoundCard> OpenDefault();

    /// Takes over a device; null if there is none or it refuses a context with these attributes.
    static std::unique_ptr<SoundCard> Adopt(ALCdevice* device, const ALCint* attributes);

    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;
    ~SoundCard();

private:
    explicit SoundCard(ALCdevice* device) : device_(device) {}

    ALCdevice* device_;
    ALCcontext* context_ = nullptr;
};

}  // namespace platform
