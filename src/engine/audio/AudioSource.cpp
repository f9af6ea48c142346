/*
 * Keeps one voice for the clip and a list of voices for the one-shots. Play and PlayOneShot start
 * voices, and LateUpdate passes changed fields on to them, moves them along by unscaled time and
 * drops those that have ended.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.1f, kHighestPitch = 3;

}  // namespace

void AudioSource::Play() {
    isPaused_ = false;
    StartClip();
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!CanPlay(oneShot)) return;
    // A one-shot keeps the pitch it starts with, while LateUpdate goes on following the source's
    // volume.
    oneShots_.push_back({Voice(oneShot, 0, OneShotSettings(volumeScale, ClipSettings().pitch)), volumeScale});
}

void AudioSource::Stop() {
    StopClip();
    for (OneShot& oneShot : oneShots_) oneShot.voice.Stop();
    oneShots_.clear();
    startPosition_ = 0;
    isPaused_ = false;
}

void AudioSource::SetPosition(float seconds) {
    // While stopped, the position waits for the next Play. While playing, the clip is restarted
    // from it at once.
    startPosition_ = std::clamp(seconds, 0.0f, clip.Length());
    if (IsOnClip()) StartClip();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::LateUpdate() {
    const float seconds = Time().unscaledDeltaTime;
    // True also when the clip field was changed, which ends the old voice.
    if (!IsOnClip()) StopClip();
    if (voice_) {
        voice_->Adjust(ClipSettings());
        voice_->Advance(seconds);
        if (voice_->HasEnded()) voice_.reset();
    }
    for (auto& [voice, volumeScale] : oneShots_) {
        voice.Adjust(OneShotSettings(volumeScale, voice.Settings().pitch));
        voice.Advance(seconds);
    }
    std::erase_if(oneShots_, [](const OneShot& oneShot) { return oneShot.voice.HasEnded(); });
}

VoiceSettings AudioSource::ClipSettings() const {
    return {std::clamp(volume, 0.0f, 1.0f), std::clamp(pitch, kLowestPitch, kHighestPitch), loop, isPaused_};
}

VoiceSettings AudioSource::OneShotSettings(float volumeScale, float oneShotPitch) const {
    // A volume of 0.5 with a scale of 3 makes 1.5 and is held to 1.
    return {std::clamp(volume * volumeScale, 0.0f, 1.0f), oneShotPitch, false, isPaused_};
}

void AudioSource::StartClip() {
    StopClip();
    // The position is used up here, so the next Play starts from 0.
    if (CanPlay(clip)) voice_.emplace(clip, std::exchange(startPosition_, 0), ClipSettings());
}

void AudioSource::StopClip() {
    if (voice_) voice_->Stop();
    voice_.reset();
}

}  // namespace engine
