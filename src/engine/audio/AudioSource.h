#pragma once

#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays its clip, and any number of one-shots over it, for as long as it is active and enabled.
/// The fields may be changed at any time; giving it another clip stops the one that plays.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;

    /// Plays the clip from its start, or from a position set while stopped. Cuts off its previous play.
    void Play();
    /// Plays a clip once at the present pitch, overlapping whatever plays.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
    /// Ends the clip and the one-shots.
    void Stop();
    void Pause() { isPaused_ = true; }
    void UnPause() { isPaused_ = false; }
    bool IsPlaying() const { return !isPaused_ && (IsOnClip() || !oneShots_.empty()); }

    /// Seconds into the clip.
    float Position() const { return IsOnClip() ? voice_->Position() : startPosition_; }
    void SetPosition(float seconds);

private:
    struct OneShot {
        Voice voice;
        float volumeScale;
    };

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

    bool IsOnClip() const { return voice_ && voice_->Clip() == clip; }
    bool CanPlay(const AudioClip& candidate) const { return IsActiveAndEnabled() && candidate.Length() > 0; }
    VoiceSettings ClipSettings() const;
    VoiceSettings OneShotSettings(float volumeScale, float oneShotPitch) const;
    void StartClip();
    void StopClip();

    std::optional<Voice> voice_;
    std::vector<OneShot> oneShots_;
    float startPosition_ = 0;
    bool isPaused_ = false;
};

}  // namespace engine
