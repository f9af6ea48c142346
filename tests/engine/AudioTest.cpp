/*
 * Tests AudioSource against an output that makes no sound and only records which voices are
 * running and with what settings. A source under test starts, adjusts and stops voices through
 * that output as frames run, and the tests compare the recorded voices with what should be heard.
 * Voice ids count up from 1 in each test, so an id tells which call started a voice.
 */
#include <map>

#include "engine/EngineTest.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

/// Every clip but "broken" lasts two seconds. Keeps the voices that were started and not stopped.
struct FakeOutput : AudioOutput {
    struct Playing : VoiceSettings {
        double from;
    };
    std::map<VoiceId, Playing> voices;
    bool isPaused = false;

    double Length(const std::string& clip) override {
        if (clip == "broken") throw std::runtime_error("broken.ogg is damaged");
        return 2;
    }
    void Play(VoiceId voice, const std::string&, double from, const VoiceSettings& settings) override {
        voices[voice] = {settings, from};
    }
    void Adjust(VoiceId voice, const VoiceSettings& settings) override {
        // Assigns only the settings part, so the recorded start position survives. Using at()
        // makes an adjustment to a voice that is not running throw instead of quietly adding one.
        static_cast<VoiceSettings&>(voices.at(voice)) = settings;
    }
    void Stop(VoiceId voice) override { voices.erase(voice); }
    void SetListener(float, bool paused) override { isPaused = paused; }
};

class AudioTest : public EngineTest {
protected:
    // The output has to be provided before the source is used, since the source reaches it through
    // the application's ports.
    AudioTest() {
        app.AllPorts().Provide<AudioOutput>(output);
        source = Instantiate({"speaker", [](Object& object) { object.Add<AudioSource>(); }}).Get<AudioSource>();
        source->clip = AudioClip("tune");
    }

    std::shared_ptr<FakeOutput> output = std::make_shared<FakeOutput>();
    Ref<AudioSource> source;
};

TEST_F(AudioTest, AClipRunsAtItsPitchInUnscaledTimeUntilItEndsOrLoops) {
    Time().timeScale = 0;
    source->pitch = 2;
    source->loop = true;
    source->Play();
    RunSeconds(1.25f);
    EXPECT_TRUE(source->IsPlaying());
    // 1.25 seconds at pitch 2 cover 2.5 seconds of sound. The clip lasts 2, so the loop is at 0.5,
    // although the time scale is 0.
    EXPECT_NEAR(source->Position(), 0.5f, 0.001f);

    source->loop = false;
    // 0.8 seconds at pitch 2 add 1.6 to the position of 0.5, which passes the end at 2.
    RunSeconds(0.8f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Position(), 0);
    EXPECT_THAT(output->voices, IsEmpty());
}

TEST_F(AudioTest, PlayCutsItselfOffWhileOneShotsOverlapAndKeepTheirPitch) {
    source->SetPosition(1.5f);
    source->Play();
    EXPECT_EQ(output->voices.at(1).from, 1.5);
    source->Play();
    source->PlayOneShot(AudioClip("tick"), 0.5f);
    source->PlayOneShot(AudioClip("tick"));
    source->volume = 0.5f;
    source->pitch = 1.5f;
    RunFrames();

    // The second Play replaced voice 1 with voice 2, which starts from 0 again. The one-shots are
    // voices 3 and 4 and stop nothing.
    ASSERT_THAT(output->voices, ElementsAre(Key(2), Key(3), Key(4)));
    EXPECT_EQ(output->voices[2].from, 0);
    EXPECT_EQ(VoiceSettings(output->voices[2]), (VoiceSettings{.volume = 0.5f, .pitch = 1.5f}));
    // The one-shot's own 0.5 is multiplied by the source's later volume of 0.5, but the new pitch
    // does not reach it.
    EXPECT_EQ(VoiceSettings(output->voices[3]), (VoiceSettings{.volume = 0.25f, .pitch = 1}));
}

TEST_F(AudioTest, EachKindOfPauseHoldsTheSound) {
    source->Play();
    source->Pause();
    RunSeconds(3);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(output->voices.at(1).paused);

    source->UnPause();
    Listener().SetPaused(true);
    RunSeconds(3);
    // A pause of the listener holds the position but, unlike Pause(), leaves the source counting
    // as playing. Three seconds would otherwise have ended the clip.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Position(), 0);

    app.SetPaused(true);
    app.SetPaused(false);
    EXPECT_TRUE(output->isPaused) << "coming back must not undo the game's own pause";
    // The two pauses are independent: the output resumes only when both are lifted, in whichever
    // order.
    app.SetPaused(true);
    Listener().SetPaused(false);
    EXPECT_TRUE(output->isPaused);
    app.SetPaused(false);
    EXPECT_FALSE(output->isPaused);
}

TEST_F(AudioTest, NothingOutlivesItsClipOrItsSource) {
    source->Play();
    source->clip = AudioClip("other");
    // A change of clip ends playback at once for the caller, and the voice is gone after the next
    // frame.
    EXPECT_FALSE(source->IsPlaying());
    RunFrames();
    EXPECT_THAT(output->voices, IsEmpty());

    source->GetObject().SetActive(false);
    source->Play();
    EXPECT_THAT(output->voices, IsEmpty());

    source->GetObject().SetActive(true);
    source->Play();
    source->PlayOneShot(AudioClip("tick"));
    source->DestroyComponent();
    RunFrames();
    EXPECT_THAT(output->voices, IsEmpty());
}

TEST_F(AudioTest, ADamagedClipIsOneErrorAndNoSound) {
    source->clip = AudioClip("broken");
    source->Play();
    source->PlayOneShot(source->clip);
    EXPECT_FALSE(source->IsPlaying());
    // The exception from Length becomes a log line, and the second attempt at the same clip adds
    // no other.
    EXPECT_THAT(errors, ElementsAre("broken.ogg is damaged"));
}

}  // namespace
}  // namespace engine
