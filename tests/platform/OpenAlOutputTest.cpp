/*
 * Plays clips through the audio output into an OpenAL loopback device and measures the samples
 * that come back. The output is built on the future of `card`, so a test decides when, and
 * whether, a device arrives: `PlugIn` fulfils the promise and keeps the device for rendering.
 * `Listen` alternates `Update` with short renders as a running game would, while `Stall` renders
 * alone. Both need `PlugIn` first, since they render from the device that it opens.
 */
#include "platform/desktop/audio/OpenAlOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/EngineTest.h"
#include "engine/storage/Assets.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

constexpr int kRate = 32000;
// At 32000 a second this is exactly 1/64 s, which a double holds without rounding, so the cast in
// `Stall` yields 500 and not 499.
constexpr int kFrameSamples = 500;
using Samples = std::vector<std::int16_t>;

const std::filesystem::path kSounds = engine::assets::PathOf("sound");

int Peak(const Samples& samples) {
    int peak = 0;
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// An output on the loopback device, which hands over what a speaker would have played.
class OpenAlOutputTest : public EngineTest {
protected:
    void PlugIn() {
        // No limiter, whose look-ahead would delay every sample.
        const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,           ALC_FREQUENCY,   kRate,
                                 ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
        device_ = alcLoopbackOpenDeviceSOFT(nullptr);
        card.set_value(SoundCard::Adopt(device_, format));
    }

    /// The next stretch of sound, during which no frame runs.
    Samples Stall(double seconds) {
        // The cast applies before the doubling, so the buffer holds whole left and right pairs.
        Samples heard(2 * static_cast<std::size_t>(seconds * kRate));
        alcRenderSamplesSOFT(device_, heard.data(), static_cast<ALCsizei>(heard.size() / 2));
        return heard;
    }

    // Rounds up to whole frames: 0.05 s is 1600 sample pairs, which takes four steps and returns
    // 2000.
    Samples Listen(double seconds) {
        Samples heard;
        for (int done = 0; done < seconds * kRate; done += kFrameSamples) {
            output.Update();
            std::ranges::copy(Stall(double{kFrameSamples} / kRate), std::back_inserter(heard));
        }
        return heard;
    }

    /// The loudest sample of a stretch, once the mixer has eased into the latest change.
    int Loudness(double seconds) {
        Listen(0.05);
        return Peak(Listen(seconds));
    }

    // Declared before `output`, whose initialiser takes the future from it.
    std::promise<std::unique_ptr<SoundCard>> card;
    OpenAlOutput output{kSounds, card.get_future()};

private:
    ALCdevice* device_ = nullptr;
};

TEST_F(OpenAlOutputTest, MusicRunsFromItsEndIntoItsStartSampleForSample) {
    OggFile file(kSounds, "music/menu");
    const double from = file.Seconds() - 1;
    Samples expected(2 * 4 * kRate);
    file.Seek(from);
    // The count read is the offset at which a second reader, opened at the start, goes on, so the
    // join falls wherever the file ends.
    const std::size_t tail = file.Read(expected);
    OggFile(kSounds, "music/menu").Read(std::span(expected).subspan(tail));

    PlugIn();
    output.Play(1, "music/menu", from, {.loop = true});
    // Four seconds are 256 whole frames, so this has the length of `expected` and the two can be
    // subtracted sample by sample.
    Samples difference = Listen(4);
    std::ranges::transform(difference, expected, difference.begin(), std::minus{});
    // Without this, silence on both sides would pass as a perfect match.
    EXPECT_GT(Peak(expected), 3000);
    EXPECT_LE(Peak(difference), 4);  // dither
}

TEST_F(OpenAlOutputTest, VolumesMultiplyAndPitchShortensAnEffect) {
    PlugIn();
    output.Play(1, "tear", 0, {});
    const int full = Peak(Listen(1));
    EXPECT_GT(full, 2000);
    EXPECT_LE(Loudness(1), 2) << "it played again";

    output.SetListener(0.5f, false);
    output.Play(2, "tear", 0, {.volume = 0.5f});
    // Half the listener's volume times half the clip's leaves a quarter: a peak of 2400 would
    // become 600.
    EXPECT_NEAR(Peak(Listen(1)), full / 4.0, 10);

    output.Play(3, "tear", 0, {.pitch = 2});
    // The listener's volume is still a half here, hence the low bound. At double pitch the clip
    // has to be over soon after this stretch.
    EXPECT_GT(Loudness(0.4), 500);
    EXPECT_LE(Loudness(0.3), 2);
}

TEST_F(OpenAlOutputTest, PausesHoldAVoiceAndStopEndsIt) {
    PlugIn();
    output.Play(1, "tear", 0, {});
    Listen(0.1);
    output.SetListener(1, true);
    // Gives the mixer time to ease out without calling `Update`, so the pause must take effect in
    // `SetListener` itself.
    Stall(0.05);
    EXPECT_LE(Peak(Stall(1)), 2) << "the listener's pause waited for a frame";
    // The voice gets its own pause before the listener's is lifted, so that it has no moment to
    // sound in between.
    output.Adjust(1, {.paused = true});
    output.SetListener(1, false);
    EXPECT_LE(Loudness(1), 2);
    output.Adjust(1, {});
    EXPECT_GT(Loudness(0.1), 1000);
    output.Stop(1);
    EXPECT_LE(Loudness(0.1), 2);
}

TEST_F(OpenAlOutputTest, MusicWaitsForASlowCardAndRecoversFromALongStall) {
    // Played and updated while the future is not ready yet: the request must be kept, and `Update`
    // must not wait for the card.
    output.Play(1, "music/menu", 0, {.loop = true});
    output.Update();
    PlugIn();
    EXPECT_GT(Loudness(0.5), 1000);
    Stall(3);
    EXPECT_GT(Loudness(0.5), 1000);
}

TEST_F(OpenAlOutputTest, WithoutACardClipsKeepTheirLengthAndNothingFails) {
    // A null device fulfils the promise too, and stands for a machine without sound.
    card.set_value(SoundCard::Adopt(nullptr, nullptr));
    output.Play(1, "music/menu", 0, {.loop = true});
    output.Update();
    output.Adjust(1, {.volume = 0.5f});
    output.SetListener(0, true);
    output.Stop(1);
    EXPECT_NEAR(output.Length("splash"), 1.5, 0.001);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(OpenAlOutputTest, ADamagedFileIsOneErrorThatNamesIt) {
    const std::string good = engine::assets::Read("sound/complete.ogg");
    const std::map<std::string, std::string> damaged = {
        {"empty", ""},
        {"garbage", std::string(5000, 'x')},
        {"headless", good.substr(100)},
        {"cut-in-header", good.substr(0, 500)},
        {"cut-in-sound", good.substr(0, good.size() - 100)},
        {"scratched", std::string(good).replace(good.size() * 2 / 3, 8, "scratch!")},
    };
    const TemporaryFolder folder;
    // A direct question about a missing file throws, whereas the damaged files below are played
    // and end up in `errors`.
    EXPECT_THROW(output.Length("missing"), std::runtime_error);

    PlugIn();
    for (const auto& [name, bytes] : damaged) {
        folder.Write(name + ".ogg", bytes);
        // Cleared for each file, so that exactly one entry is proof of one report, even though the
        // looping clip is updated for three seconds.
        errors.clear();
        output.Play(1, folder.Path() / name, 0, {.loop = true});
        Listen(3);
        EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr(name + ".ogg"))) << name;
    }
}

}  // namespace
}  // namespace platform
