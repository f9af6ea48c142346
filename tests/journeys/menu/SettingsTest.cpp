/*
 * Opens the settings from the menu before each test, then works the switches and links by touch.
 * Music, effects and vibration are also asked for directly from their managers, to see that the
 * switches are obeyed. What reaches the device is read from the recorded calls, which are cleared
 * wherever a test counts from zero.
 */
#include "shell/audio/AudioManager.h"
#include "shell/audio/HapticManager.h"
#include "shell/audio/MusicManager.h"
#include "shell/settings/SettingsManager.h"
#include "support/Journey.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Settings : public Journey {
protected:
    void SetUp() override {
        StartAtMenu();
        Tap("settingButton");
        Wait(1);
    }

    /// The track that is playing at full volume, if any.
    static std::string Heard() {
        // A track that is still fading has a volume below 1 and counts as silence, so a test sees
        // it only once the change is complete.
        const engine::AudioSource& source = *MusicManager::Instance().musicSource;
        return source.IsPlaying() && source.volume == 1 ? source.clip.Name() : "";
    }
    // Gives the latest address; at least one must have been opened before.
    std::string OpenedAddress() { return Calls("system", "openUrl").back().args.Get<std::string>("url"); }
};

TEST_F(Settings, MusicComesBackWheneverItIsSwitchedOnAgain) {
    // The short pause switches the music on again almost at once, the long one well after it has
    // gone quiet. Both must end with the same track at full volume.
    for (const double secondsOff : {0.1, 2.0}) {
        ASSERT_EQ(Heard(), "music/menu");
        Tap("toggleMusicButton");
        Wait(secondsOff);
        EXPECT_EQ(Heard(), "");
        Tap("toggleMusicButton");
        Wait(1);
        EXPECT_EQ(Heard(), "music/menu") << "after " << secondsOff << " s";
    }
}

TEST_F(Settings, TheLastTrackAskedForIsTheOneThatPlays) {
    MusicManager& music = MusicManager::Instance();
    ForgetCalls();
    // An unknown book must start nothing and leave the current track alone.
    music.PlayBookMusic("no such book");
    Wait(1);
    EXPECT_TRUE(Calls("audio", "play").empty()) << "the menu's track goes on";

    music.PlayBookMusic("b1");
    // The second request comes while the first is only a tenth of a second old. The menu's track
    // must win, although the book's was asked for in between.
    Wait(0.1);
    music.PlayMainMenuMusic();
    Wait(1);
    EXPECT_EQ(Heard(), "music/menu");

    Tap("toggleMusicButton");
    // Asked for while the music is off: nothing may sound yet, but the request is kept and plays
    // once the switch is on again.
    music.PlayBookMusic("b1");
    Wait(1);
    EXPECT_FALSE(music.musicSource->IsPlaying());
    Tap("toggleMusicButton");
    Wait(0.5);
    EXPECT_EQ(Heard(), "music/childhood-friends");
}

TEST_F(Settings, EffectsAnswerToTheirNameInAnyCaseWhileSoundIsOn) {
    // Hands over the clips played since the last call and clears the record, so each check sees
    // only its own.
    const auto played = [&] {
        std::vector<std::string> clips;
        for (const auto& call : Calls("audio", "play")) clips.push_back(call.args.Get("clip", std::string()));
        ForgetCalls();
        return clips;
    };
    ForgetCalls();
    AudioManager::PlaySFX("Select");
    AudioManager::PlaySFX("no such effect");
    EXPECT_THAT(played(), testing::ElementsAre("select"));

    Tap("toggleSoundButton");
    // Drops whatever the press on the switch itself played.
    played();
    AudioManager::PlaySFX("place");
    EXPECT_THAT(played(), testing::IsEmpty());
}

TEST_F(Settings, VibrationFollowsItsSwitch) {
    ForgetCalls();
    HapticManager::Play(HapticManager::Heavy);
    Tap("toggleVibrateButton");
    HapticManager::Play(HapticManager::Heavy);
    // Two were asked for, one on each side of the switch; only the first may reach the device.
    EXPECT_EQ(Calls("haptics").size(), 1u);
    EXPECT_FALSE(Saved().settingData.vibrate);
}

TEST_F(Settings, TheLinksOpenThePolicyOnceAndADraftToSupport) {
    Tap("privacyPolicyButton");
    Tap("privacyPolicyButton");
    ASSERT_EQ(Calls("system", "openUrl").size(), 1u) << "a quick second tap must not open the page again";
    EXPECT_THAT(OpenedAddress(), testing::EndsWith("/privacy-policy/"));

    // Support must open although the policy was opened a moment ago: a quick tap is held back only
    // on its own link.
    Tap("supportButton");
    Tap("supportButton");
    EXPECT_EQ(Calls("system", "openUrl").size(), 2u);
    // In a mail address a space is written %20 and a plus sign %2B, with %0D%0A for a line break.
    // A bare plus could show up in the draft as it is, so none may be left.
    EXPECT_THAT(OpenedAddress(), AllOf(StartsWith("mailto:"), HasSubstr("?subject=Pemble%20-%20"),
                                       HasSubstr("%20%2B%0D%0AMemory"), Not(HasSubstr("+"))));
    Wait(1.1);
    Tap("supportButton");
    EXPECT_EQ(Calls("system", "openUrl").size(), 3u) << "once the cooldown is over, the link opens again";
}

TEST_F(Settings, ThePrivacyLinksShowOneSizeInEveryLanguage) {
    SettingsManager& settings = *SettingsManager::instance;
    const engine::Object& popUp = *settings.baseObject;
    for (int language = 0; language < StringT::kLanguageCount; ++language) {
        // Called directly, which keeps the pop-up open and its dropdown closed while the languages
        // change.
        settings.OnLanguageChanged(language);
        Wait(0.1);
        std::map<std::string, float> sizes;
        for (const char* link : {"privacyPolicyButton", "_doNotSellMyDataButton", "privacyCenterButton"})
            sizes[link] = popUp.Find(link)->GetInChildren<ui::Text>()->FontSize();
        const std::string name(StringT::NameOf(StringT::Language(language)));
        // Two comparisons with the first link are enough to show that all three are equal.
        EXPECT_EQ(sizes["privacyPolicyButton"], sizes["_doNotSellMyDataButton"]) << name;
        EXPECT_EQ(sizes["privacyPolicyButton"], sizes["privacyCenterButton"]) << name;
    }
    EXPECT_THAT(BrokenTexts(), testing::IsEmpty());
}

TEST_F(Settings, AMinorHasNoPrivacyEntryAndSendsNoMail) {
    // Shows that the entry is there for the usual player, so that its absence below comes from the
    // age.
    EXPECT_TRUE(CanTap("_doNotSellMyDataButton"));

    // The game must be down while the age is written, so that the next start reads it.
    Kill();
    WritePrefs(Json::Object({{"PlayerAge", 12}}));
    // Run by hand a second time, because the new game has to be started and its settings opened
    // again.
    SetUp();
    EXPECT_FALSE(Has("_doNotSellMyDataButton"));
    Tap("supportButton");
    EXPECT_TRUE(Calls("system", "openUrl").empty());
}

}  // namespace
