#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"

/// Plays sound effects by name, in any letter case, while the player has sound on.
/// An unknown name is skipped, and so is every effect while there is no instance.
class AudioManager : public engine::Component {
public:
    struct Sound {
        std::string _name;
        /// For authoring only: no effect loops.
        bool _loop = false;
        float _volume = 1, _pitch = 1;
        engine::AudioClip _audioClip;
        engine::Ref<engine::AudioSource> _audioSource;
    };

    /// An effect with several takes, of which one is drawn for each play.
    struct SoundArray {
        std::string _name;
        float _volume = 1, _pitch = 1;
        std::vector<engine::AudioClip> _audioClip;
        engine::Ref<engine::AudioSource> _audioSource;
    };

    static inline engine::Ref<AudioManager> instance;

    std::vector<Sound> soundSFX;
    std::vector<SoundArray> soundSFXArray;

    /// Cuts off the previous play of the same effect.
    static void PlaySFX(std::string_view name);
    /// Overlaps earlier plays.
    static void PlaySFXOneShot(std::string_view name);
    static void PlaySFXArray(std::string_view name);

private:
    void Awake() override;
    engine::AudioSource& AddSource(float volume, float pitch);
};
