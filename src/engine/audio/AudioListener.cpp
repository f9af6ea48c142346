/*
 * Sends the listener's volume and pause to the audio output on each change, and updates the output
 * at the end of each frame.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/scene/Application.h"

namespace engine {

AudioListener& Listener() { return App().Service<AudioListener>(); }

AudioListener::AudioListener() {
    // The flag is ignored, since TellOutput asks the application itself.
    App().onPause.Add(this, [this](bool) { TellOutput(); });
    App().On(Phase::EndOfFrame).Add(this, [this] {
        if (AudioOutput* output = Output()) output->Update();
    });
}

void AudioListener::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    TellOutput();
}

void AudioListener::SetPaused(bool isPaused) {
    isPaused_ = isPaused;
    TellOutput();
}

AudioOutput* AudioListener::Output() const { return App().FindPort<AudioOutput>(); }

void AudioListener::TellOutput() const {
    // Either pause is enough: sound paused by SetPaused stays paused when the application resumes.
    if (AudioOutput* output = Output()) output->SetListener(volume_, isPaused_ || App().IsPaused());
}

}  // namespace engine
