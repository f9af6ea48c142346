/*
 * Plays a file by passing eight buffers round between the spare list and the source's queue.
 * Unless paused, each Feed takes back what has been played, refills the spare buffers while the
 * file lasts, and starts the source if it was not playing. At 44100 frames a second and normal
 * pitch a full queue lasts about 1.5 seconds, so calls further apart than that leave a gap in the
 * sound.
 */
#include "platform/desktop/audio/Stream.h"

#include <AL/alext.h>

#include <stdexcept>

#include "platform/desktop/audio/AudioLibraries.h"

namespace platform {

Stream::Stream(OggFile file)
    : file_(std::move(file)), samples_(static_cast<std::size_t>(kBufferFrames * file_.Channels())) {
    Audio().alGenSources(1, &source_);
    if (!Audio().alIsSource(source_)) throw std::runtime_error("Too many sounds are playing at once");
    Audio().alSourcei(source_, AL_DIRECT_CHANNELS_SOFT,
                      AL_TRUE);  // stereo as it was mixed, not through virtual speakers
    Audio().alGenBuffers(kBuffers, buffers_.data());
    spare_.assign(buffers_.begin(), buffers_.end());
}

Stream::~Stream() {
    // The source goes first: OpenAL does not delete a buffer that is still queued.
    Audio().alDeleteSources(1, &source_);
    Audio().alDeleteBuffers(kBuffers, buffers_.data());
}

bool Stream::Feed(const engine::VoiceSettings& settings) {
    Audio().alSourcef(source_, AL_GAIN, settings.volume);
    Audio().alSourcef(source_, AL_PITCH, settings.pitch);
    if (settings.paused) {
        Audio().alSourcePause(source_);
        return true;
    }
    // Read first: a source that runs dry while it is being fed is restarted by the next call, without a repeat.
    const bool playing = Property(AL_SOURCE_STATE) == AL_PLAYING;
    ReclaimPlayedBuffers();
    while (!spare_.empty() && QueueNext(settings.loop)) {
    }
    // Played buffers are already off the queue, so none left means that the end has been heard.
    if (Property(AL_BUFFERS_QUEUED) == 0) return false;
    if (!playing) Audio().alSourcePlay(source_);
    return true;
}

ALint Stream::Property(ALenum name) const {
    ALint value = 0;
    Audio().alGetSourcei(source_, name, &value);
    return value;
}

void Stream::ReclaimPlayedBuffers() {
    for (ALint played = Property(AL_BUFFERS_PROCESSED); played > 0; --played)
        Audio().alSourceUnqueueBuffers(source_, 1, &spare_.emplace_back());
}

bool Stream::QueueNext(bool loop) {
    std::size_t filled = file_.Read(samples_);
    // With one channel and 10000 samples, the second buffer takes the last 1808 and then 6384 from
    // the start; a clip shorter than a buffer goes round several times.
    while (loop && filled < samples_.size()) {
        file_.Seek(0);
        const std::size_t more = file_.Read(std::span(samples_).subspan(filled));
        if (more == 0) break;
        filled += more;
    }
    if (filled == 0) return false;

    Audio().alBufferData(spare_.back(), file_.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples_.data(),
                         static_cast<ALsizei>(filled * sizeof(std::int16_t)), file_.Rate());
    Audio().alSourceQueueBuffers(source_, 1, &spare_.back());
    spare_.pop_back();
    return true;
}

}  // namespace platform
