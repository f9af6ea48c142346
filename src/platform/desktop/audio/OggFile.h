#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace platform {

/// Decodes a clip's mono or stereo Ogg Vorbis file bit by bit. Whatever is wrong with the file is thrown as an
/// error that names it.
class OggFile {
public:
    OggFile(const std::filesystem::path& folder, const std::string& clip);

    int Channels() const { return channels_; }
    int Rate() const { return rate_; }
    double Seconds() const { return static_cast<double>(frames_) / rate_; }

    void Seek(double seconds);

    /// Decodes interleaved samples and returns how many: fewer than were asked for only at the file's end.
    std::size_t Read(std::span<std::int16_t> samples);

private:
    struct Closer {
        void operator()(OggVorbis_File* file) const;
    };

    [[noreturn]] void Fail(const std::string& reason) const;

    std::filesystem::path path_;
    std::unique_ptr<OggVorbis_File, Closer> file_;
    int channels_ = 0;
    int rate_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace platform
