#pragma once

#include <string>

namespace engine {

/// Names one playing of a clip. Calls about a voice that has ended do nothing.
using VoiceId = int;

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// The loudspeaker. The engine keeps play positions by its own clock and only tells the output what to do,
/// so the game behaves the same with and without a sound card.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// A clip's length in seconds. Throws an error that names the file if it is missing or damaged.
    virtual double Length(const std::string& clip) = 0;

    virtual void Play(VoiceId voice, const std::string& clip, double fromSeconds, const VoiceSettings& settings) = 0;
    virtual void Adjust(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;

    /// Scales and pauses all voices together.
    virtual void SetListener(float volume, bool paused) = 0;

    /// Called once a frame, to keep the voices fed.
    virtual void Update() {}
};

}  // namespace engine
