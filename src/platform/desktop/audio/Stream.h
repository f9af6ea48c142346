#pragma once

#include <AL/al.h>

#include <array>
#include <vector>

#include "engine/ports/AudioOutput.h"
#include "platform/desktop/audio/OggFile.h"

namespace platform {

/// A file playing through an OpenAL source, decoded far enough ahead to outlast a slow frame.
/// A loop's end and start share a buffer, so there is no gap between them. Needs an open `SoundCard`.
class Stream {
public:
    explicit Stream(OggFile file);
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream();

    /// Follows the settings and decodes what is due. Returns false once everything has been heard.
    bool Feed(const engine::VoiceSettings& settings);

private:
    static constexpr int kBuffers = 8;
    static constexpr int kBufferFrames = 8192;

    ALint Property(ALenum name) const;
    void ReclaimPlayedBuffers();
    bool QueueNext(bool loop);

    OggFile file_;
    ALuint source_ = 0;
    std::array<ALuint, kBuffers> buffers_{};
    std::vector<ALuint> spare_;
    std::vector<std::int16_t> samples_;
};

}  // namespace platform
