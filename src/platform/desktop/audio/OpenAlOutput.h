#pragma once

#include <chrono>
#include <filesystem>
#include <future>
#include <map>

#include "engine/ports/AudioOutput.h"
#include "platform/desktop/audio/SoundCard.h"
#include "platform/desktop/audio/Stream.h"

namespace platform {

/// Plays the Ogg files of a folder through OpenAL. The sound card opens in the background, and voices wait for it;
/// without one, all is silent.
class OpenAlOutput : public engine::AudioOutput {
public:
    using Opening = std::future<std::unique_ptr<SoundCard>>;

    explicit OpenAlOutput(std::filesystem::path folder,
                          Opening opening = std::async(std::launch::async, SoundCard::OpenDefault));

    double Length(const std::string& clip) override;
    void Play(engine::VoiceId voice, const std::string& clip, double fromSeconds,
              const engine::VoiceSettings& settings) override;
    void Adjust(engine::VoiceId voice, const engine::VoiceSettings& settings) override;
    void Stop(engine::VoiceId voice) override;
    void SetListener(float volume, bool paused) override;
    void Update() override;

private:
    struct Voice {
        std::string clip;
        double fromSeconds = 0;
        engine::VoiceSettings settings;
        std::chrono::steady_clock::time_point askedAt;
        std::unique_ptr<Stream> stream;
    };

    bool IsStillOpening();
    bool Feed(Voice& voice);

    std::filesystem::path folder_;
    Opening opening_;
    std::unique_ptr<SoundCard> card_;
    std::map<engine::VoiceId, Voice> voices_;  // after the card, which has to outlive their streams
    float volume_ = 1;
    bool paused_ = false;
};

}  // namespace platform
