#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace Zarno::Test {
namespace {

class AudioTest : public EngineFixture {
protected:
    AudioTest() {
        RegisterAudioComponents(engine_.factory());
        std::filesystem::create_directories(assets_.path() / "audio");
        WriteTone("audio/pop.wav", 0.5);
        WriteTone("audio/loop.wav", 0.25);
        AudioSettings s;
        s.assetRoot = assets_.path();
        s.nullDevice = true;
        audio_ = engine_.AddSystem(std::make_unique<AudioSystem>(engine_, s));
        source_ = engine_.CreateObject("Speaker")->AddComponent<AudioSource>();
    }

    void WriteTone(const std::string& path, double seconds) {
        std::vector<float> samples(static_cast<std::size_t>(seconds * 8000));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.5f * std::sin(0.3f * static_cast<float>(i));
        std::string error;
        ASSERT_TRUE(WavFile::WriteMono16(assets_.path() / path, samples, 8000, error)) << error;
    }

    std::vector<std::string> Clips() const {
        std::vector<std::string> out;
        for (const PlayedSound& s : audio_->PlayedSounds()) out.push_back(s.clip);
        return out;
    }

    TempDir assets_;
    AudioSystem* audio_ = nullptr;
    AudioSource* source_ = nullptr;
};

TEST_F(AudioTest, OneShotsOverlapAndAreListedWithTheirGameTime) {
    source_->clip = AssetRef{"audio/loop.wav"};
    source_->loop = true;
    source_->Play();
    Frames(30);
    source_->PlayOneShot(AssetRef{"audio/pop.wav"});
    source_->PlayOneShot(AssetRef{"audio/pop.wav"});
    ASSERT_EQ(audio_->PlayedSounds().size(), 3u);
    EXPECT_EQ(Clips(), (std::vector<std::string>{"loop", "pop", "pop"}));
    EXPECT_EQ(audio_->PlayedSounds()[1].path, "audio/pop.wav");
    EXPECT_NEAR(audio_->PlayedSounds()[1].time, 0.5, 1e-6);
    EXPECT_TRUE(source_->IsPlaying());  // the one-shots did not interrupt the source's own clip
    audio_->ClearPlayedSounds();
    EXPECT_TRUE(audio_->PlayedSounds().empty());
}

TEST_F(AudioTest, TheGlobalPauseSilencesEverySource) {
    // One-shots asked for during the pause are dropped, not listed and not played later; a source's
    // own clip started during the pause waits, held, and is heard when the pause lifts.
    audio_->SetPaused(true);
    EXPECT_TRUE(audio_->IsPaused());
    source_->PlayOneShot(AssetRef{"audio/pop.wav"});
    source_->clip = AssetRef{"audio/pop.wav"};
    source_->Play();
    EXPECT_TRUE(audio_->PlayedSounds().empty());
    Frames(120);  // two seconds: the held clip does not run out while paused
    EXPECT_TRUE(source_->IsPlaying());
    audio_->SetPaused(false);
    Frames(20);
    EXPECT_TRUE(source_->IsPlaying());
    Frames(20);  // 0.5 s of unpaused time in all
    EXPECT_FALSE(source_->IsPlaying());
    source_->PlayOneShot(AssetRef{"audio/pop.wav"});
    EXPECT_EQ(Clips(), std::vector<std::string>{"pop"});
}

TEST_F(AudioTest, StopAndDisableEndTheSourcesOwnClip) {
    source_->clip = AssetRef{"audio/loop.wav"};
    source_->loop = true;
    source_->Play();
    source_->Stop();
    EXPECT_FALSE(source_->IsPlaying());
    source_->Play();
    source_->object().SetActive(false);
    EXPECT_FALSE(source_->IsPlaying());
    source_->playOnEnable = true;
    source_->object().SetActive(true);
    EXPECT_TRUE(source_->IsPlaying());
}

TEST_F(AudioTest, UnusableClipsAreLoggedOncePerPathAndPlayNothing) {
    std::ofstream(assets_.path() / "audio/broken.wav") << "RIFF";
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        source_->PlayOneShot(AssetRef{"audio/broken.wav"});
        source_->PlayOneShot(AssetRef{"audio/absent.ogg"});
        source_->PlayOneShot(AssetRef{});
    }
    EXPECT_TRUE(audio_->PlayedSounds().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "audio clip assets/audio/broken.wav: "));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a RIFF WAVE file"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "audio clip assets/audio/absent.ogg: "));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(AudioTest, WithoutASoundCardTheNullDeviceTakesOverWithAWarning) {
    // An audio driver that does not exist stands in for a machine without a sound card.
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = previous != nullptr ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    AudioSettings s;
    s.assetRoot = assets_.path();
    AudioSystem fallback(engine_, s);
    if (previous != nullptr) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_STREQ(fallback.DeviceName(), "null");
    EXPECT_FALSE(fallback.HasSoundCard());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "audio: no sound device"));
    auto clip = fallback.Clip("audio/pop.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->duration, 0.5, 1e-3);
    EXPECT_NE(fallback.Play(*clip, 1.0f, false, true), 0u);
    EXPECT_EQ(fallback.PlayedSounds().size(), 1u);
}

TEST(WavFileTest, WritesAndReadsSixteenBitMono) {
    TempDir dir;
    const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.5f, 0.25f};
    std::string error;
    ASSERT_TRUE(WavFile::WriteMono16(dir.path() / "t.wav", samples, 44100, error)) << error;
    WavFile wav;
    ASSERT_TRUE(WavFile::Read(dir.path() / "t.wav", wav, error)) << error;
    EXPECT_EQ(wav.sampleRate, 44100);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bitsPerSample, 16);
    ASSERT_EQ(wav.samples.size(), samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        EXPECT_NEAR(wav.samples[i], std::clamp(samples[i], -1.0f, 1.0f), 1.0f / 16384.0f) << i;
    }
    std::ofstream(dir.path() / "cut.wav", std::ios::binary)
        << std::string("RIFF\x40\0\0\0WAVEfmt \x10\0\0\0", 20);
    EXPECT_FALSE(WavFile::Read(dir.path() / "cut.wav", wav, error));
    EXPECT_NE(error.find("cut.wav: chunk runs past the end"), std::string::npos) << error;
}

}  // namespace
}  // namespace Zarno::Test
