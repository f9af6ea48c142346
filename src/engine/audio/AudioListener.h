#pragma once

#include "engine/core/Ref.h"
#include "engine/ports/AudioOutput.h"

namespace engine {

/// The player's ear, through which every source is heard. It also falls silent while the application is paused.
class AudioListener : public Tracked {
public:
    AudioListener();

    float Volume() const { return volume_; }
    void SetVolume(float volume);

    /// While paused, every sound holds its position, also one that starts meanwhile.
    bool IsPaused() const { return isPaused_; }
    void SetPaused(bool isPaused);

    /// Null in an application without an audio port, in which every clip is empty.
    AudioOutput* Output() const;
    VoiceId NewVoiceId() { return ++lastVoiceId_; }

private:
    void TellOutput() const;

    float volume_ = 1;
    bool isPaused_ = false;
    VoiceId lastVoiceId_ = 0;
};

AudioListener& Listener();

}  // namespace engine
