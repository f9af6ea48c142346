/*
 * Requests for menu or book music meet in `PlayMusic`, which records the clip and then leaves the
 * source alone, starts a transition or just keeps the request, depending on the source's state and
 * the music setting. A transition is one coroutine that fades the old clip out, swaps clips at
 * zero volume and fades the new one in. `ApplyMusicSetting` uses the same transition to go silent,
 * and takes up the recorded clip when music comes back on.
 */
#include "shell/audio/MusicManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "engine/scene/Time.h"
#include "shell/hub/GameManager.h"
#include "shell/save/SaveManager.h"

namespace {

using engine::AudioClip;
using engine::log::Info;

constexpr float kSilentVolume = 0.001f;
/// A track never starts nearer to its end than this.
constexpr float kEndMargin = 0.01f;

std::string NameOf(const AudioClip& clip) { return clip ? clip.Name() : "null"; }

const LevelData* Catalogue() { return GameManager::instance ? GameManager::instance->levelData : nullptr; }

}  // namespace

MusicManager& MusicManager::Instance() {
    // A component already in a scene is preferred to a new one, even if its `Awake` has not run
    // yet.
    if (!_instance) _instance = engine::FindComponent<MusicManager>();
    if (!_instance) _instance = engine::Object::Create("MusicManager").Add<MusicManager>();
    return *_instance;
}

void MusicManager::Awake() {
    // `Instance` may already have stored this very component, so only a different one makes this
    // object go.
    if (_instance && _instance != this) return GetObject().Destroy();
    _instance = this;
    GetObject().KeepAcrossScenes();
    EnsureAudioSource();
}

void MusicManager::EnsureAudioSource() {
    if (musicSource) return;
    musicSource = GetObject().GetOrAdd<engine::AudioSource>();
    musicSource->playOnAwake = false;
    musicSource->loop = true;
    // With zero volume and nothing playing, the first transition has nothing to fade out and goes
    // straight to its clip.
    musicSource->volume = 0;
}

bool MusicManager::IsMusicEnabled() { return SaveManager::data->settingData.music; }

void MusicManager::PlayMainMenuMusic() {
    const LevelData* catalogue = Catalogue();
    if (!catalogue) {
        Info("[MusicManager] PlayMainMenuMusic: missing GameManager/LevelData. Requesting silence.");
        return PlayMusic({});
    }
    Info("[MusicManager] PlayMainMenuMusic: clip={}", NameOf(catalogue->mainMenuMusic));
    PlayMusic(catalogue->mainMenuMusic);
}

void MusicManager::PlayBookMusic(std::string_view bookGUID) {
    const LevelData* catalogue = Catalogue();
    if (!catalogue) {
        Info("[MusicManager] PlayBookMusic: missing GameManager/LevelData. Requesting silence.");
        return PlayMusic({});
    }
    if (engine::IsBlank(bookGUID)) {
        Info("[MusicManager] PlayBookMusic: empty bookGUID. Falling back to main menu music.");
        return PlayMusic(catalogue->mainMenuMusic);
    }
    // An unknown guid gives no book and so an empty track, which ends in the menu's music just as
    // a book without a track does.
    const LevelData::BookData* book = catalogue->GetBookDataByGUID(bookGUID);
    const AudioClip track = book ? book->backgroundMusic : AudioClip();
    Info("[MusicManager] PlayBookMusic: bookGUID={}, bookName={}, clip={}, fallback={}", bookGUID,
         book ? book->name.Get() : "null", NameOf(track), NameOf(catalogue->mainMenuMusic));
    PlayMusic(track ? track : catalogue->mainMenuMusic);
}

void MusicManager::PlayMusic(const AudioClip& clip) {
    EnsureAudioSource();
    // Recorded before the setting is looked at, so that a request made while music is off can be
    // started by `ApplyMusicSetting` later.
    requestedClip = clip;
    Info("[MusicManager] PlayMusic: requested={}, current={}, isPlaying={}, enabled={}", NameOf(clip),
         NameOf(musicSource->clip), engine::BoolText(musicSource->IsPlaying()), engine::BoolText(IsMusicEnabled()));

    if (IsPlaying(clip)) {
        if (IsMusicEnabled() && RestoreVolume())
            Info("[MusicManager] PlayMusic: clip already playing but silent. Restored volume to {:.2f}.",
                 defaultVolume);
        else
            Info("[MusicManager] PlayMusic: already playing {}.", NameOf(clip));
    } else if (!clip && !musicSource->clip && !musicSource->IsPlaying()) {
        // All three tests are needed: a source that still holds a clip or is still playing has to
        // go through a transition to fall silent.
        Info("[MusicManager] PlayMusic: already silent.");
    } else if (IsMusicEnabled()) {
        StartRequestedClip();
    } else {
        Info("[MusicManager] PlayMusic: music disabled in settings, request cached but not started.");
    }
}

void MusicManager::ApplyMusicSetting(bool enabled) {
    EnsureAudioSource();
    if (!enabled) {
        // The position has to be read before the transition, which stops the source and takes its
        // clip away.
        if (musicSource->clip) pausedTime = musicSource->Position();
        StartTransition({}, 0);
    } else if (!IsPlaying(requestedClip)) {
        if (requestedClip) StartRequestedClip();
        pausedTime = 0;
    } else if (RestoreVolume()) {
        Info("[MusicManager] ApplyMusicSetting: restored silent playing clip to volume {:.2f}.", defaultVolume);
    }
}

void MusicManager::StartRequestedClip() {
    // The saved position counts only while the source still holds the requested clip. Switched off
    // at 12 seconds and on again before the fade-out ends, the track goes on from 12; a different
    // clip starts at 0.
    StartTransition(requestedClip, requestedClip == musicSource->clip ? pausedTime : 0);
    pausedTime = 0;
}

bool MusicManager::IsPlaying(const AudioClip& clip) const {
    // During a fade-out the source still holds and plays the old clip. Without the flag, asking
    // for that clip again would be taken as done, and the fade would carry on into silence.
    return clip == musicSource->clip && musicSource->IsPlaying() && !isFadingOut_;
}

bool MusicManager::RestoreVolume() {
    if (musicSource->volume > kSilentVolume) return false;
    musicSource->volume = defaultVolume;
    return true;
}

void MusicManager::StartTransition(const AudioClip& clip, float startTime) {
    // Two transitions at once would both write the volume and the clip. One stopped in mid-fade
    // may leave `isFadingOut_` set, but the next sets it afresh at its start.
    transitionRoutine.Stop();
    Info("[MusicManager] StartTransition: next={}, startTime={:.2f}", NameOf(clip), startTime);
    transitionRoutine = StartRoutine(TransitionMusic(clip, startTime));
}

// The clip is taken by value because the coroutine outlives the call, and `requestedClip` may
// change while it waits.
engine::Routine MusicManager::TransitionMusic(AudioClip nextClip, float startTime) {
    isFadingOut_ = musicSource->IsPlaying() || musicSource->volume > 0;
    if (isFadingOut_) AWAIT(Fade(musicSource->volume, 0));
    isFadingOut_ = false;

    musicSource->Stop();
    musicSource->clip = nextClip;
    if (!nextClip) {
        Info("[MusicManager] TransitionMusic: now silent.");
        co_return;
    }

    const float length = nextClip.Length();
    // Keeps the start inside the clip: for a length of 30, a start of 40 becomes 29.99. The inner
    // `max` keeps the upper bound from going below 0 for a very short clip, as `clamp` needs its
    // bounds in order.
    const float position = std::clamp(startTime, 0.0f, std::max(length - kEndMargin, 0.0f));
    musicSource->SetPosition(position);
    musicSource->Play();
    Info("[MusicManager] TransitionMusic: playing clip={}, time={:.2f}, length={:.2f}", nextClip.Name(), position,
         length);
    AWAIT(Fade(0, defaultVolume));
}

engine::Routine MusicManager::Fade(float from, float to) {
    // A duration of 0 skips the loop, so nothing is divided by zero and the line after it sets the
    // volume at once. With 0.4 seconds, a fade from 1 to 0 stands at 0.75 after 0.1 seconds.
    for (float elapsed = 0; elapsed < fadeDuration;) {
        elapsed += engine::Time().unscaledDeltaTime;
        musicSource->volume = engine::Lerp(from, to, engine::Clamp01(elapsed / fadeDuration));
        AWAIT(engine::NextFrame());
    }
    musicSource->volume = to;
}
