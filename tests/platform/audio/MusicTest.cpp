#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/OggFile.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"
#include "support/AudioDriver.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace Zarno::Test {
namespace {

// Two short Ogg Vorbis tracks on the headless device; frames of 1/100 s so that fade times fall on
// whole frames.
class MusicTest : public EngineFixture {
protected:
    MusicTest() : EngineFixture(0.01f) {
        std::filesystem::create_directories(assets_.path() / "music");
        WriteTrack("music/a.ogg", 220.0f);
        WriteTrack("music/b.ogg", 330.0f);
        AudioSettings s;
        s.assetRoot = assets_.path();
        s.nullDevice = true;
        audio_ = engine_.AddSystem(std::make_unique<AudioSystem>(engine_, s));
    }

    void WriteTrack(const std::string& path, float hz) {
        std::vector<float> stereo(2 * 22050);
        for (std::size_t i = 0; i < stereo.size(); ++i)
            stereo[i] = 0.3f * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i / 2) / 44100.0f);
        std::string error;
        ASSERT_TRUE(OggFile::WriteVorbis(assets_.path() / path, stereo, 2, 44100, 0.0, error)) << error;
    }

    MusicState Music() const { return audio_->Music(); }

    TempDir assets_;
    AudioSystem* audio_ = nullptr;
};

TEST_F(MusicTest, ATrackChangeFadesTheOldOutAndTheNewInAndTheSameTrackGoesOn) {
    audio_->SetMusicVolume(0.5f);
    audio_->PlayMusic("music/a.ogg");
    Frames(1);
    EXPECT_EQ(Music().playing, "music/a.ogg");
    Simulate(0.4);
    EXPECT_NEAR(Music().fade, 0.51f, 0.02f) << "0.8 s to fade in";
    Simulate(0.5);
    EXPECT_FLOAT_EQ(Music().fade, 1.0f);
    EXPECT_FLOAT_EQ(Music().volume, 0.5f);

    audio_->PlayMusic("music/a.ogg");  // a scene of the same music: nothing changes
    Frames(1);
    EXPECT_FLOAT_EQ(Music().fade, 1.0f);

    audio_->PlayMusic("music/b.ogg");
    Simulate(0.2);
    EXPECT_EQ(Music().track, "music/b.ogg");
    EXPECT_EQ(Music().playing, "music/a.ogg") << "the old track fades out first";
    EXPECT_NEAR(Music().fade, 0.5f, 0.03f);
    EXPECT_NEAR(Music().volume, 0.25f, 0.02f);
    Simulate(0.25);
    EXPECT_EQ(Music().playing, "music/b.ogg") << "0.4 s out, then the new one";
    EXPECT_LT(Music().fade, 0.1f);

    // Asked for again while it fades out, a track fades back in from where it is, not from its start.
    Simulate(1.0);
    audio_->PlayMusic("music/a.ogg");
    Simulate(0.2);
    audio_->PlayMusic("music/b.ogg");
    Frames(1);
    EXPECT_EQ(Music().playing, "music/b.ogg");
    EXPECT_NEAR(Music().fade, 0.51f, 0.03f);
    Simulate(0.4);
    EXPECT_FLOAT_EQ(Music().fade, 1.0f);

    audio_->PlayMusic("");  // silence
    Simulate(0.5);
    EXPECT_EQ(Music().playing, "");
    EXPECT_FLOAT_EQ(Music().volume, 0.0f);
}

TEST_F(MusicTest, ADuckSinksTheMusicHoldsItAndBringsItBack) {
    audio_->SetMusicVolume(1.0f);
    audio_->PlayMusic("music/a.ogg");
    Simulate(1.0);
    struct Check {
        double at;  // seconds since the first duck
        float db;
    };
    // Ten dB for one second, back over one second; a shallower duck asked for 0.5 s in, for 1.5 s,
    // keeps the depth and carries the hold on to 2 s.
    audio_->DuckMusic(10.0f, 1.0f, 1.0f);
    double now = 0.0;
    for (const Check& c : {Check{0.1, -10.0f}, Check{0.5, -10.0f}}) {
        Simulate(c.at - now);
        now = c.at;
        EXPECT_NEAR(Music().duckDb, c.db, 0.05f) << c.at;
    }
    audio_->DuckMusic(6.0f, 1.5f, 1.0f);
    for (const Check& c : {Check{1.5, -10.0f}, Check{2.0, -10.0f}, Check{2.5, -5.0f}, Check{3.1, 0.0f}}) {
        Simulate(c.at - now);
        now = c.at;
        EXPECT_NEAR(Music().duckDb, c.db, 0.2f) << c.at;
    }
    EXPECT_FALSE(Music().Ducked());
    EXPECT_FLOAT_EQ(Music().volume, 1.0f);
    // A duck from silence goes only as deep as asked.
    audio_->DuckMusic(6.0f, 0.5f, 0.5f);
    Simulate(0.2);
    EXPECT_NEAR(Music().duckDb, -6.0f, 0.05f);
    EXPECT_NEAR(Music().volume, std::pow(10.0f, -6.0f / 20.0f), 0.01f);
}

TEST_F(MusicTest, TheSoundSwitchHoldsTheMusicAndATrackAskedForMeanwhile) {
    audio_->PlayMusic("music/a.ogg");
    Simulate(1.0);
    audio_->SetPaused(true);
    EXPECT_TRUE(Music().paused);
    audio_->PlayMusic("music/b.ogg");
    Simulate(1.5);
    EXPECT_EQ(Music().playing, "music/b.ogg") << "started, held";
    audio_->SetPaused(false);
    EXPECT_FALSE(Music().paused);
    EXPECT_EQ(Music().playing, "music/b.ogg");
}

// The headless device reads a track's length from its pages alone; it must agree with the decoder,
// for the tracks written here and the game's own, and a stream cut short still gets an answer or an
// error naming it, never a length from beyond what is there.
TEST_F(MusicTest, ATracksLengthFromItsPagesAgreesWithTheDecoder) {
    std::vector<std::filesystem::path> tracks = {assets_.path() / "music/a.ogg"};
    for (const auto& e : std::filesystem::directory_iterator(SourceDir() / "assets" / "music"))
        tracks.push_back(e.path());
    for (const auto& track : tracks) {
        OggFile info, decoded;
        std::string error;
        ASSERT_TRUE(OggFile::ReadInfo(track, info, error)) << error;
        ASSERT_TRUE(OggFile::Read(track, decoded, error)) << error;
        EXPECT_EQ(info.frames, decoded.frames) << track;
        EXPECT_EQ(info.sampleRate, decoded.sampleRate) << track;
        EXPECT_EQ(info.channels, decoded.channels) << track;
        EXPECT_TRUE(info.samples.empty());
    }
    // The last page cut off: the pages no longer end the stream, the decoder decides.
    const auto cut = assets_.path() / "music/cut.ogg";
    std::filesystem::copy_file(assets_.path() / "music/a.ogg", cut);
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 40);
    OggFile info, decoded;
    std::string error, readError;
    if (OggFile::ReadInfo(cut, info, error)) {
        EXPECT_LE(info.frames, 22050);
    } else {
        EXPECT_NE(error.find("cut.ogg"), std::string::npos) << error;
    }
    // Decoding it neither claims more samples than there are nor tries to hold "endless" ones.
    if (OggFile::Read(cut, decoded, readError)) {
        EXPECT_LE(decoded.frames, 22050);
    }
}

TEST_F(MusicTest, AnUnusableTrackIsLoggedOnceAndLeavesSilence) {
    std::ofstream(assets_.path() / "music/broken.ogg") << "OggS but not really";
    std::string error;
    // A WAV file by another name: readable, but not a music stream.
    ASSERT_TRUE(
        WavFile::WriteMono16(assets_.path() / "music/wave.ogg", std::vector<float>(800, 0.1f), 8000, error))
        << error;
    LogCapture log;
    for (const char* path : {"music/broken.ogg", "music/absent.ogg", "music/wave.ogg"}) {
        for (int i = 0; i < 2; ++i) {
            audio_->PlayMusic(path);
            Frames(2);
            audio_->PlayMusic("");
            Frames(2);
        }
        audio_->PlayMusic(path);
        Frames(2);
        EXPECT_EQ(Music().track, path);
        EXPECT_EQ(Music().playing, "") << path;
        EXPECT_FALSE(Music().loading);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "audio music assets/music/broken.ogg: "));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "audio music assets/music/absent.ogg: "));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not an Ogg Vorbis stream"));
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    // And good music still plays after them.
    audio_->PlayMusic("music/a.ogg");
    Frames(1);
    EXPECT_EQ(Music().playing, "music/a.ogg");
}

TEST_F(MusicTest, OnTheCardTracksOpenOnAWorkerAndTheCardTakesOverTheTrackAskedFor) {
    AudioDriver driver("dummy");  // SDL's silent driver: a card that always opens
    AudioSettings s;
    s.assetRoot = assets_.path();
    s.openInBackground = true;
    AudioSystem audio(engine_, s);
    audio.PlayMusic("music/a.ogg");
    audio.AudioUpdate(engine_);  // the first frame's end starts the card's opening
    EXPECT_EQ(audio.Music().playing, "music/a.ogg") << "the headless device plays it until the card is there";
    audio.WaitForDevice();
    ASSERT_STREQ(audio.DeviceName(), "sdl-mixer");
    // Opened again for the card, on a worker: frames go on meanwhile.
    auto waitFor = [&](const std::string& path) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (audio.Music().playing != path && std::chrono::steady_clock::now() < until) {
            Frames(1);  // the frame's time, for the fades
            audio.AudioUpdate(engine_);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return audio.Music().playing == path;
    };
    EXPECT_TRUE(waitFor("music/a.ogg"));
    audio.PlayMusic("music/b.ogg");
    EXPECT_TRUE(audio.Music().loading);
    EXPECT_TRUE(waitFor("music/b.ogg")) << "after the old one's fade-out";
    audio.SetPaused(true);
    EXPECT_TRUE(audio.Music().paused);
    audio.SetPaused(false);
    // Asked for and dropped before its opening ends: the worker's result is thrown away.
    audio.PlayMusic("music/a.ogg");
    audio.PlayMusic("music/b.ogg");
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        audio.AudioUpdate(engine_);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(audio.Music().playing, "music/b.ogg");
    EXPECT_FLOAT_EQ(audio.Music().fade, 1.0f) << "b went on without a break";
}

}  // namespace
}  // namespace Zarno::Test
