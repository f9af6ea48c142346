#pragma once

#include <map>

#include "engine/ports/AudioOutput.h"

namespace playtest {

/// A silent loudspeaker that records what it is asked to do as "audio" calls. Clips have their real lengths, so a
/// missing one is an error here too. The steps of a fade are not recorded.
class RecordingAudio : public engine::AudioOutput {
public:
    double Length(const std::string& clip) override;
    void Play(engine::VoiceId voice, const std::string& clip, double fromSeconds,
              const engine::VoiceSettings& settings) override;
    void Adjust(engine::VoiceId voice, const engine::VoiceSettings& settings) override;
    void Stop(engine::VoiceId voice) override;
    void SetListener(float volume, bool paused) override;

private:
    struct Voice {
        std::string clip;
        bool paused;
    };

    void Record(const std::string& call, engine::VoiceId voice) const;

    std::map<engine::VoiceId, Voice> voices_;
};

}  // namespace playtest
