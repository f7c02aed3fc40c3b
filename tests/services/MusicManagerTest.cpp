/*
 * Checks which music track goes with which scene, and how the sound manager's effects and its
 * on/off switch act on the music. Both managers sit on one object that is built once per test, and
 * Open then changes the active scene's name under them. Time moves only through Frames and
 * Simulate, so fades and ducking are read at chosen moments of simulated time.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "services/AudioManagersFixture.h"
#include "services/ZarnoMusicManager.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {
namespace {

// The long-lived sound and music managers over the game's own assets, on the headless device.
class MusicManager : public Test::AudioManagersFixture {
protected:
    void SetUp() override {
        engine_.BeginConstruction();
        Zarno::GameObject* o = engine_.CreateObject("Managers");
        auto* source = o->AddComponent<Zarno::AudioSource>();
        sound_ = o->AddComponent<ZarnoSoundManager>();
        sound_->soundSource = source;
        sound_->buttonClip.path = "audio/button.wav";
        sound_->winClip.path = "audio/win.wav";
        sound_->loseClip.path = "audio/lose.wav";
        music_ = o->AddComponent<ZarnoMusicManager>();
        music_->menuTrack.path = "music/menu.ogg";
        engine_.EndConstruction();
        Frames(1);
    }

    // The scene switch the game makes, as far as the music sees it: the active scene's name.
    void Open(const std::string& scene) {
        // The managers outlive the reset, so sound_ and music_ stay valid across scene changes.
        engine_.ResetScene(scene);
        Frames(1);
    }

    ZarnoSoundManager* sound_ = nullptr;
    ZarnoMusicManager* music_ = nullptr;
};

// The theme is the part between "Level_" and the next underscore, so "Level_meadow_005_bonus"
// gives "meadow". "LevelSelect" lacks the underscore and counts as a menu.
TEST_F(MusicManager, EachScenePlaysTheMenusOrItsThemesTrack) {
    struct Case {
        const char* scene;
        const char* track;
    };
    for (const Case& c :
         {Case{"Splash", "music/menu.ogg"}, Case{"Start", "music/menu.ogg"},
          Case{"LevelSelect", "music/menu.ogg"}, Case{"Shop", "music/menu.ogg"},
          Case{"achievement", "music/menu.ogg"}, Case{"dailyReward", "music/menu.ogg"},
          Case{"Level_meadow_001", "music/meadow.ogg"}, Case{"Level_meadow_005_bonus", "music/meadow.ogg"},
          Case{"Level_desert_002", "music/desert.ogg"}, Case{"Level_snow_012", "music/snow.ogg"}}) {
        Open(c.scene);
        // The wanted track changes within the frame of the switch, while the one being heard
        // follows only after the fade.
        EXPECT_EQ(audio_->Music().track, c.track) << c.scene;
        Simulate(0.5);  // past the old track's fade-out
        EXPECT_EQ(audio_->Music().playing, c.track) << c.scene;
    }
}

// Three scenes give two warnings: the second candy level adds none, and "Level_" has an empty
// theme that is warned about separately.
TEST_F(MusicManager, AThemeWithoutATrackPlaysTheMenusWithOneWarning) {
    Zarno::LogCapture log;
    for (const char* scene : {"Level_candy_001", "Level_candy_002", "Level_"}) {
        Open(scene);
        EXPECT_EQ(audio_->Music().track, "music/menu.ogg") << scene;
    }
    EXPECT_TRUE(log.Contains(Zarno::LogLevel::Warning, "no music for the theme \"candy\""));
    EXPECT_EQ(log.Count(Zarno::LogLevel::Warning), 2u) << "once for candy, once for the nameless theme";
    EXPECT_EQ(log.Count(Zarno::LogLevel::Error), 0u);
}

TEST_F(MusicManager, TheWinAndTheLoseSoundDuckTheMusicForTheirLengthAndItComesBack) {
    struct Case {
        bool win;
        double seconds;  // the clip's length
    };
    Open("Level_meadow_001");
    Simulate(1.0);
    for (const Case& c : {Case{true, 1.7}, Case{false, 2.1}}) {
        if (c.win) {
            sound_->PlayWinSound();
        } else {
            sound_->PlayLoseSound();
        }
        Simulate(0.3);
        EXPECT_NEAR(audio_->Music().duckDb, -10.0f, 0.05f) << c.seconds;
        Simulate(c.seconds - 0.4);
        EXPECT_NEAR(audio_->Music().duckDb, -10.0f, 0.05f) << "held while the sound plays";
        Simulate(0.6);
        EXPECT_GT(audio_->Music().duckDb, -7.0f) << "coming back over a second";
        EXPECT_TRUE(audio_->Music().Ducked());
        Simulate(0.6);
        EXPECT_FALSE(audio_->Music().Ducked());
        // Ducking is kept apart from the volume, which still equals the manager's setting.
        EXPECT_FLOAT_EQ(audio_->Music().volume, music_->volume);
    }
    sound_->PlayButtonSound();  // other sounds leave the music alone
    Frames(5);
    EXPECT_FALSE(audio_->Music().Ducked());
}

// ToggleSound returns the new state, so false means that sound is now off.
TEST_F(MusicManager, TheSoundSwitchMutesTheMusicAndUnmutingResumesTheSameTrack) {
    Open("Start");
    Simulate(1.0);
    EXPECT_FALSE(sound_->ToggleSound());
    EXPECT_TRUE(audio_->Music().paused);
    Open("Level_meadow_002");  // a switch while muted changes the track, held
    // Long enough for the fade to run out although the music is paused, so unmuting starts no
    // second change of track.
    Simulate(1.5);
    EXPECT_EQ(audio_->Music().playing, "music/meadow.ogg");
    EXPECT_TRUE(audio_->Music().paused);
    EXPECT_TRUE(sound_->ToggleSound());
    EXPECT_FALSE(audio_->Music().paused);
    EXPECT_EQ(audio_->Music().playing, "music/meadow.ogg");
    EXPECT_FLOAT_EQ(audio_->Music().fade, 1.0f);
}

}  // namespace
}  // namespace Fendrik
