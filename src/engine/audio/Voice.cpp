#include "engine/audio/Voice.h"

#include <cmath>

#include "engine/audio/AudioListener.h"

namespace engine {

Voice::Voice(const AudioClip& clip, float fromSeconds, const VoiceSettings& settings)
    : clip_(clip),
      settings_(settings),
      id_(Listener().NewVoiceId()),
      position_(fromSeconds),
      length_(clip.Length()),
      hasLooped_(settings.loop) {
    Listener().Output()->Play(id_, clip_.Name(), position_, settings_);
}

void Voice::Adjust(const VoiceSettings& settings) {
    if (settings == settings_) return;
    settings_ = settings;
    hasLooped_ |= settings.loop;
    Listener().Output()->Adjust(id_, settings_);
}

void Voice::Advance(float seconds) {
    if (settings_.paused || Listener().IsPaused()) return;
    position_ += seconds * settings_.pitch;
    if (settings_.loop) position_ = std::fmod(position_, length_);
    // A voice is left to ring out by itself, unless the output may have queued another turn of its loop.
    if (HasEnded() && hasLooped_) Stop();
}

void Voice::Stop() { Listener().Output()->Stop(id_); }

}  // namespace engine
