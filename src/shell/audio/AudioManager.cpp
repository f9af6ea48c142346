/*
 * At startup this adds one audio source per effect to the manager's own object, and the static
 * play calls then find an effect by name and use its source. They all go through `instance`, which
 * `Awake` sets, and read the sound setting from the save at each call. A change of that setting
 * therefore counts from the next effect on.
 */
#include "shell/audio/AudioManager.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "shell/save/SaveManager.h"

namespace {

bool IsSoundOn() { return SaveManager::data->settingData.sound; }

/// The first entry of that name, if it has its source.
template <class Entry>
const Entry* FindPlayable(const std::vector<Entry>& entries, std::string_view name) {
    // The first match decides. If it has no source the answer is null, even when a later entry of
    // the same name has one.
    for (const Entry& entry : entries)
        if (engine::EqualsIgnoreCase(entry._name, name)) return entry._audioSource ? &entry : nullptr;
    return nullptr;
}

}  // namespace

void AudioManager::Awake() {
    instance = this;
    for (Sound& sound : soundSFX) {
        sound._audioSource = AddSource(sound._volume, sound._pitch);
        sound._audioSource->clip = sound._audioClip;
    }
    // No clip is set here, since `PlaySFXArray` puts the drawn take on the source before each
    // play.
    for (SoundArray& takes : soundSFXArray) takes._audioSource = AddSource(takes._volume, takes._pitch);
}

engine::AudioSource& AudioManager::AddSource(float volume, float pitch) {
    auto& source = GetObject().Add<engine::AudioSource>();
    source.volume = volume;
    source.pitch = pitch;
    return source;
}

void AudioManager::PlaySFX(std::string_view name) {
    if (!instance || !IsSoundOn()) return;
    if (const Sound* sound = FindPlayable(instance->soundSFX, name)) sound->_audioSource->Play();
}

void AudioManager::PlaySFXOneShot(std::string_view name) {
    if (!instance || !IsSoundOn()) return;
    const Sound* sound = FindPlayable(instance->soundSFX, name);
    if (sound && sound->_audioClip) sound->_audioSource->PlayOneShot(sound->_audioClip, sound->_volume);
}

void AudioManager::PlaySFXArray(std::string_view name) {
    const SoundArray* takes = instance ? FindPlayable(instance->soundSFXArray, name) : nullptr;
    if (!takes || takes->_audioClip.empty()) return;
    // The draw is used as an index, which is why an empty list is turned away first.
    const int drawn = engine::Random().Range(0, int(takes->_audioClip.size()));
    takes->_audioSource->clip = takes->_audioClip[size_t(drawn)];
    if (IsSoundOn()) takes->_audioSource->Play();
}
