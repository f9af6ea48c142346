#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"

/// Plays one looping track, fading from each to the next. The first player lasts for the whole process.
class MusicManager : public engine::Component {
public:
    float defaultVolume = 1;
    /// Of each fade-out and each fade-in, in unscaled seconds.
    float fadeDuration = 0.4f;
    engine::Ref<engine::AudioSource> musicSource;
    engine::RoutineHandle transitionRoutine;
    /// The last track asked for, also while music is off.
    engine::AudioClip requestedClip;
    /// Where the track was when music was switched off.
    float pausedTime = 0;

    /// Made on first use when no scene holds one.
    static MusicManager& Instance();

    void PlayMainMenuMusic();
    /// The menu's track for a book that has none.
    void PlayBookMusic(std::string_view bookGUID);
    /// Leaves a track that is already playing alone. No clip asks for silence.
    void PlayMusic(const engine::AudioClip& clip);
    void ApplyMusicSetting(bool enabled);
    static bool IsMusicEnabled();
    /// Fades out from the volume reached, then fades `clip` in.
    void StartTransition(const engine::AudioClip& clip, float startTime);
    void EnsureAudioSource();

private:
    static inline engine::Ref<MusicManager> _instance;

    void Awake() override;

    engine::Routine TransitionMusic(engine::AudioClip nextClip, float startTime);
    engine::Routine Fade(float from, float to);
    void StartRequestedClip();
    /// A track on its way out does not count.
    bool IsPlaying(const engine::AudioClip& clip) const;
    /// False when there was nothing to restore.
    bool RestoreVolume();

    bool isFadingOut_ = false;
};
