#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ports/AudioOutput.h"

namespace engine {

/// One playing of a clip on the output, and how far it has got by the engine's clock.
class Voice {
public:
    /// Starts at once. The clip must have a length.
    Voice(const AudioClip& clip, float fromSeconds, const VoiceSettings& settings);

    const AudioClip& Clip() const { return clip_; }
    const VoiceSettings& Settings() const { return settings_; }
    float Position() const { return static_cast<float>(position_); }
    bool HasEnded() const { return position_ >= length_; }

    void Adjust(const VoiceSettings& settings);
    void Advance(float seconds);
    void Stop();

private:
    AudioClip clip_;
    VoiceSettings settings_;
    VoiceId id_;
    double position_, length_;
    bool hasLooped_;
};

}  // namespace engine
