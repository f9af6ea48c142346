/*
 * Opens a clip's file through the loaded decoder and checks it once, so that seeking and reading
 * can rely on at most two channels, a positive rate and at least one frame. Both move the
 * decoder's single position: a read goes on where the last read or seek left it.
 */
#include "platform/desktop/audio/OggFile.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "platform/desktop/audio/AudioLibraries.h"

namespace platform {

namespace {
constexpr int kBigEndian = std::endian::native == std::endian::big;
constexpr int kSampleBytes = sizeof(std::int16_t);
constexpr int kSigned = 1;
}  // namespace

void OggFile::Closer::operator()(OggVorbis_File* file) const {
    // Also runs when the constructor throws, even for want of the libraries, so it asks in the way
    // that does not throw.
    if (const AudioLibraries* audio = OpenAudioLibraries()) audio->ov_clear(file);
    delete file;
}

OggFile::OggFile(const std::filesystem::path& folder, const std::string& clip)
    : path_(folder / (clip + ".ogg")), file_(new OggVorbis_File{}) {
    if (!std::filesystem::is_regular_file(path_)) Fail("is missing");
    if (Audio().ov_fopen(path_.c_str(), file_.get()) != 0) Fail("is not Ogg Vorbis");
    const vorbis_info& info = *Audio().ov_info(file_.get(), 0);
    channels_ = info.channels;
    rate_ = static_cast<int>(info.rate);
    frames_ = Audio().ov_pcm_total(file_.get(), -1);
    // A chained file could change its rate or channels midway, but both are read just once.
    if (channels_ > 2 || Audio().ov_streams(file_.get()) != 1) Fail("is not a single mono or stereo stream");
    if (frames_ <= 0 || rate_ <= 0) Fail("holds no sound");
}

void OggFile::Seek(double seconds) {
    // At 44100 frames a second, 2.5 seconds is frame 110250; a time past the end gives the last
    // frame.
    const auto frame = std::clamp<std::int64_t>(static_cast<std::int64_t>(seconds * rate_), 0, frames_ - 1);
    if (Audio().ov_pcm_seek(file_.get(), frame) != 0) Fail("is damaged");
}

std::size_t OggFile::Read(std::span<std::int16_t> samples) {
    std::size_t done = 0;
    // One call may decode far less than it is asked for.
    while (done < samples.size()) {
        const auto rest = samples.subspan(done);
        const long bytes =
            Audio().ov_read(file_.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                            kBigEndian, kSampleBytes, kSigned, nullptr);
        if (bytes < 0) Fail("is damaged");
        if (bytes == 0 && !file_->os.e_o_s) Fail("is cut short");
        if (bytes == 0) break;
        done += static_cast<std::size_t>(bytes) / kSampleBytes;
    }
    return done;
}

void OggFile::Fail(const std::string& reason) const {
    throw std::runtime_error("The sound " + path_.string() + " " + reason);
}

}  // namespace platform
