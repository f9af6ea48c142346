/*
 * Turns the engine's sound calls into "audio" records. Play enters the voice in a map with its
 * clip and pause state, Adjust and Stop consult that entry, and Stop removes it, which lets their
 * records name a clip although the caller passes only the voice.
 */
#include "playtest/RecordingAudio.h"

#include <utility>

#include "engine/storage/Assets.h"
#include "platform/desktop/audio/OggFile.h"
#include "platform/standins/CallRecord.h"

namespace playtest {

double RecordingAudio::Length(const std::string& clip) {
    return platform::OggFile(engine::assets::PathOf("sound"), clip).Seconds();
}

void RecordingAudio::Play(engine::VoiceId voice, const std::string& clip, double fromSeconds,
                          const engine::VoiceSettings& settings) {
    voices_[voice] = {clip, settings.paused};
    platform::RecordCall("audio", "play",
                         {{"clip", clip},
                          {"voice", voice},
                          {"from", fromSeconds},
                          {"volume", settings.volume},
                          {"pitch", settings.pitch},
                          {"loop", settings.loop}});
}

void RecordingAudio::Adjust(engine::VoiceId voice, const engine::VoiceSettings& settings) {
    const auto found = voices_.find(voice);
    // The exchange stores the new state and returns the old one, so only a change of pause is
    // recorded: a new volume alone leaves no record.
    if (found != voices_.end() && std::exchange(found->second.paused, settings.paused) != settings.paused)
        Record(settings.paused ? "pause" : "resume", voice);
}

void RecordingAudio::Stop(engine::VoiceId voice) {
    // Has to come before the erase: Record finds the clip with at(), which throws for a voice that
    // is not in the map.
    if (voices_.contains(voice)) Record("stop", voice);
    voices_.erase(voice);
}

void RecordingAudio::SetListener(float volume, bool paused) {
    platform::RecordCall("audio", "listener", {{"volume", volume}, {"paused", paused}});
}

void RecordingAudio::Record(const std::string& call, engine::VoiceId voice) const {
    platform::RecordCall("audio", call, {{"clip", voices_.at(voice).clip}, {"voice", voice}});
}

}  // namespace playtest
