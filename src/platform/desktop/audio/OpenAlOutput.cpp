/*
 * Play and Adjust only write to a table of voices, and Update turns it into sound, so it has to
 * run regularly. Update first polls the opening of the card, then feeds each voice and erases
 * those that have ended, failed or waited too long.
 */
#include "platform/desktop/audio/OpenAlOutput.h"

#include "engine/core/Log.h"

namespace platform {

namespace {
using Clock = std::chrono::steady_clock;

/// An effect that has waited this long for the sound card no longer belongs to what is on the screen.
constexpr std::chrono::milliseconds kLongestWait{700};
}  // namespace

OpenAlOutput::OpenAlOutput(std::filesystem::path folder, Opening opening)
    : folder_(std::move(folder)), opening_(std::move(opening)) {}

// Opens the file anew at each call and throws if it is bad; this needs the libraries but no sound
// card.
double OpenAlOutput::Length(const std::string& clip) { return OggFile(folder_, clip).Seconds(); }

void OpenAlOutput::Play(engine::VoiceId voice, const std::string& clip, double fromSeconds,
                        const engine::VoiceSettings& settings) {
    // An id already in use loses its old stream here.
    voices_[voice] = {clip, fromSeconds, settings, Clock::now(), nullptr};
}

void OpenAlOutput::Adjust(engine::VoiceId voice, const engine::VoiceSettings& settings) {
    if (const auto found = voices_.find(voice); found != voices_.end()) found->second.settings = settings;
}

void OpenAlOutput::Stop(engine::VoiceId voice) { voices_.erase(voice); }

void OpenAlOutput::SetListener(float volume, bool paused) {
    volume_ = volume;
    paused_ = paused;
    Update();  // at once: no frame follows when the application is being paused
}

void OpenAlOutput::Update() {
    const bool waiting = IsStillOpening();
    for (auto entry = voices_.begin(); entry != voices_.end();) {
        Voice& voice = entry->second;
        // Loops wait as long as it takes; with the opening over and no card, every voice goes.
        const bool keep =
            waiting ? voice.settings.loop || Clock::now() - voice.askedAt < kLongestWait : card_ && Feed(voice);
        entry = keep ? std::next(entry) : voices_.erase(entry);
    }
}

bool OpenAlOutput::IsStillOpening() {
    if (!opening_.valid()) return false;
    if (opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
    // Taking the result makes the future invalid, so this happens once and later calls return at
    // the first check.
    card_ = opening_.get();
    if (!card_) engine::log::Info("No sound card was found: playing in silence");
    return false;
}

bool OpenAlOutput::Feed(Voice& voice) {
    try {
        if (!voice.stream) {
            OggFile file(folder_, voice.clip);
            file.Seek(voice.fromSeconds);
            voice.stream = std::make_unique<Stream>(std::move(file));
        }
        // A copy, or the listener's volume would be multiplied in again at each update: 0.5 of 0.5
        // has to stay 0.25.
        engine::VoiceSettings heard = voice.settings;
        heard.volume *= volume_;
        heard.paused |= paused_;
        return voice.stream->Feed(heard);
    } catch (const std::exception& error) {
        engine::log::Error("{}", error.what());
        return false;
    }
}

}  // namespace platform
