/*
 * Checks the audio system with short generated tones, mostly on the headless device, and checks
 * the WAV reader and writer with files built byte by byte. The fixture writes two clips into a
 * temporary asset directory, adds an AudioSystem to the engine and puts an AudioSource on an
 * object; tests then drive the source, run frames and read the outcome back through PlayedSounds
 * and IsPlaying. The tests of device opening build a second AudioSystem of their own, after an
 * AudioDriver has settled which driver it will meet. That system is not added to the engine, so it
 * has to be updated or waited for by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"
#include "support/AudioDriver.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace Zarno::Test {
namespace {

// Clips are written at 8000 Hz, so pop.wav is 4000 samples and loop.wav 2000. The null device
// keeps these tests independent of the sound hardware of the machine they run on.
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
        // ASSERT_TRUE returns from the enclosing function, which therefore has to return void. A
        // failure leaves this helper but not the constructor that called it.
        ASSERT_TRUE(WavFile::WriteMono16(assets_.path() / path, samples, 8000, error)) << error;
    }

    // Sounds in the order they were played. A clip's name is its file name without directory and
    // extension: audio/pop.wav is listed as pop.
    std::vector<std::string> Clips() const {
        std::vector<std::string> out;
        for (const PlayedSound& s : audio_->PlayedSounds()) out.push_back(s.clip);
        return out;
    }

    TempDir assets_;
    // Not owned: the system is handed to the engine as a unique_ptr, and this pointer is what
    // AddSystem gives back.
    AudioSystem* audio_ = nullptr;
    AudioSource* source_ = nullptr;
};

TEST_F(AudioTest, OneShotsOverlapAndAreListedWithTheirGameTime) {
    source_->clip = AssetRef{"audio/loop.wav"};
    source_->loop = true;
    source_->Play();
    // 30 frames are 0.5 s, twice the length of loop.wav, so the source can still be playing below
    // only because it loops.
    Frames(30);
    source_->PlayOneShot(AssetRef{"audio/pop.wav"});
    source_->PlayOneShot(AssetRef{"audio/pop.wav"});
    // The source's own Play is listed beside the two one-shots, which makes three.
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
    // 20 frames are a third of a second, short of the 0.5 s of pop.wav; the next 20 bring the
    // unpaused time to two thirds of a second, past its end.
    Frames(20);
    EXPECT_TRUE(source_->IsPlaying());
    Frames(20);  // 0.5 s of unpaused time in all
    EXPECT_FALSE(source_->IsPlaying());
    source_->PlayOneShot(AssetRef{"audio/pop.wav"});
    // One entry in all: neither the one-shot dropped during the pause nor the clip held through it
    // adds another.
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
    // Set while the object is inactive; the flag counts when the object becomes active again, so
    // no call to Play is needed.
    source_->playOnEnable = true;
    source_->object().SetActive(true);
    EXPECT_TRUE(source_->IsPlaying());
}

TEST_F(AudioTest, UnusableClipsAreLoggedOncePerPathAndPlayNothing) {
    // The temporary stream closes at the end of the statement, so the four bytes are on disk
    // before the clip is asked for.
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
    // Three rounds make six failing requests but two errors, one per path. The empty reference is
    // passed over without one.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(AudioTest, PreloadedClipsAreDecodedOffTheFrameAndUnusableOnesLoggedOnce) {
    std::ofstream(assets_.path() / "audio/broken.wav") << "RIFF";
    LogCapture log;
    audio_->Preload({"audio/loop.wav", "audio/broken.wav", "", "audio/loop.wav"});
    // Asked for before the preload is over: waited for, not decoded twice.
    auto loop = audio_->Clip("audio/loop.wav");
    ASSERT_NE(loop, nullptr);
    EXPECT_NEAR(loop->duration, 0.25, 1e-3);
    audio_->Preload({"audio/pop.wav"});  // waits for the first one, then starts
    // Finished clips are taken in at a frame's end, so frames must run while waiting. The bound of
    // 2000 rounds turns a preload that never ends into a failed check instead of a hang.
    for (int i = 0; i < 2000 && audio_->Preloading(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
    }
    EXPECT_FALSE(audio_->Preloading()) << "taken in at the end of the frame in which it is ready";
    // The same pointer as before: the clip comes from the cache, and the second preload did not
    // replace it.
    EXPECT_EQ(audio_->Clip("audio/loop.wav"), loop);
    EXPECT_NEAR(audio_->Clip("audio/pop.wav")->duration, 0.5, 1e-3);
    source_->PlayOneShot(AssetRef{"audio/broken.wav"});
    EXPECT_EQ(audio_->Clip("audio/broken.wav"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "audio clip assets/audio/broken.wav: "));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "the empty path is skipped, the broken file logged once";
}

TEST_F(AudioTest, WithoutASoundCardTheNullDeviceTakesOverWithAWarning) {
    // An audio driver that does not exist stands in for a machine without a sound card.
    AudioDriver driver("no-such-driver");
    LogCapture log;
    AudioSettings s;
    s.assetRoot = assets_.path();
    // The driver choice and the log capture both have to be in place before this line, because
    // without openInBackground the device is opened at once and the warning comes with it.
    AudioSystem fallback(engine_, s);
    EXPECT_STREQ(fallback.DeviceName(), "null");
    EXPECT_FALSE(fallback.HasSoundCard());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "audio: no sound device"));
    auto clip = fallback.Clip("audio/pop.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->duration, 0.5, 1e-3);
    EXPECT_NE(fallback.Play(*clip, 1.0f, false, true), 0u);
    EXPECT_EQ(fallback.PlayedSounds().size(), 1u);
}

TEST_F(AudioTest, ACardOpenedInTheBackgroundTakesOverTheClipsAndTheLoopsAndKeepsTheIds) {
    AudioDriver driver("dummy");  // SDL's silent driver: a card that always opens
    AudioSettings s;
    s.assetRoot = assets_.path();
    s.openInBackground = true;
    AudioSystem audio(engine_, s);
    EXPECT_STREQ(audio.DeviceName(), "null") << "nothing is opened before the first frame's end";
    auto loop = audio.Clip("audio/loop.wav");
    auto pop = audio.Clip("audio/pop.wav");
    ASSERT_NE(loop, nullptr);
    const VoiceId music = audio.Play(*loop, 0.5f, true, false);
    const VoiceId blip = audio.Play(*pop, 1.0f, false, true);
    ASSERT_NE(music, 0u);
    ASSERT_NE(blip, music);
    // On the headless device a clip has no native form; that belongs to the card.
    EXPECT_EQ(loop->native, nullptr);
    // No AudioUpdate has run on this system, so the wait has to begin the opening as well as see
    // it through. The handle `loop` is not fetched again afterwards: the checks below expect the
    // same clip object to have gained its native form.
    audio.WaitForDevice();
    EXPECT_STREQ(audio.DeviceName(), "sdl-mixer");
    EXPECT_TRUE(audio.HasSoundCard());
    EXPECT_NE(loop->native, nullptr) << "clips decoded before the card are decoded again for it";
    EXPECT_TRUE(audio.IsPlaying(music)) << "the loop goes on, under the id it was given";
    EXPECT_FALSE(audio.IsPlaying(blip)) << "a one-shot then playing ends";
    audio.SetVolume(music, 0.2f);
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
    const VoiceId next = audio.Play(*pop, 1.0f, false, true);
    EXPECT_NE(next, music) << "ids are never reused, across the change of device too";
    EXPECT_NE(next, blip);
    // The list of played sounds outlives the change of device: music and blip from before it, next
    // from after.
    EXPECT_EQ(audio.PlayedSounds().size(), 3u);
}

TEST_F(AudioTest, ClipsStillPreloadingWhenTheCardOpensAreDecodedForTheCard) {
    AudioDriver driver("dummy");
    AudioSettings s;
    s.assetRoot = assets_.path();
    s.openInBackground = true;
    AudioSystem audio(engine_, s);
    audio.Preload({"audio/loop.wav", "audio/pop.wav"});
    // This one wait covers the preload too: afterwards the card is in use and no clip is still
    // being decoded.
    audio.WaitForDevice();
    EXPECT_TRUE(audio.HasSoundCard());
    EXPECT_FALSE(audio.Preloading());
    for (const char* path : {"audio/loop.wav", "audio/pop.wav"}) {
        auto clip = audio.Clip(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_NE(clip->native, nullptr) << path;
    }
}

TEST_F(AudioTest, WithoutACardABackgroundOpeningLeavesTheNullDeviceWithAWarning) {
    AudioDriver driver("no-such-driver");
    LogCapture log;
    AudioSettings s;
    s.assetRoot = assets_.path();
    s.openInBackground = true;
    AudioSystem audio(engine_, s);
    audio.AudioUpdate(engine_);  // the first frame's end starts the opening
    EXPECT_TRUE(audio.DeviceOpening());
    audio.WaitForDevice();
    EXPECT_FALSE(audio.DeviceOpening());
    EXPECT_STREQ(audio.DeviceName(), "null");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "audio: no sound device"));
}

TEST(WavFileTest, WritesAndReadsSixteenBitMono) {
    TempDir dir;
    // 1.5 lies outside the range and must come back clamped to 1.0. The tolerance of 1/16384 is
    // two 16-bit steps, which leaves room for 1.0 itself, since the largest 16-bit sample is
    // 32767/32768.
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
    // The length is given because the text holds zero bytes that would end it early. These 20
    // bytes stop right after a "fmt " header that promises 16 bytes, so the chunk has no content
    // at all.
    std::ofstream(dir.path() / "cut.wav", std::ios::binary)
        << std::string("RIFF\x40\0\0\0WAVEfmt \x10\0\0\0", 20);
    EXPECT_FALSE(WavFile::Read(dir.path() / "cut.wav", wav, error));
    EXPECT_NE(error.find("cut.wav: chunk runs past the end"), std::string::npos) << error;
}

// A RIFF WAVE file of one "fmt " chunk (PCM layout, 16 bytes) and the given chunks after it.
std::string WaveBytes(int format, int channels, int bits, const std::string& chunks, int rate = 8000) {
    // Little-endian bytes, lowest first: le(8000, 4) gives 40 1F 00 00, as 8000 is 0x1F40.
    auto le = [](std::uint32_t v, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return out;
    };
    // Bytes per sample frame over all channels: 16-bit stereo gives 2 * 16 / 8 = 4, and at 8000 Hz
    // a byte rate of 32000.
    const int block = channels * bits / 8;
    const std::string fmt = "fmt " + le(16, 4) + le(format, 2) + le(channels, 2) + le(rate, 4) +
                            le(rate * block, 4) + le(block, 2) + le(bits, 2);
    const std::string body = "WAVE" + fmt + chunks;
    // The RIFF size leaves out its own 8 byte header. With a data chunk of 4 bytes it is 4 for
    // "WAVE", 24 for "fmt " and 12 for the data, 40 in all.
    return "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

// The declared size is separate from the bytes, so that a test can build a chunk whose header
// claims more than follows it.
std::string Chunk(const std::string& id, const std::string& bytes, std::uint32_t size) {
    std::string out = id;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((size >> (8 * i)) & 0xFF));
    return out + bytes;
}

std::string Data(const std::string& bytes) {
    return Chunk("data", bytes, static_cast<std::uint32_t>(bytes.size()));
}

// Every encoding the game reads comes out as -1..1 floats; the width is what the samples decode to.
TEST(WavFileTest, ReadsEveryPcmWidthAndFloat) {
    struct Case {
        const char* name;
        int format, channels, bits;
        std::string data;
        std::vector<float> expected;
        // Not always the width in the file: 24-bit samples decode to 32, while 8 and 16 stay as
        // they are.
        int decodedBits;
    };
    // The f32 case copies the bytes of these floats as they lie in memory, which matches the
    // file's layout on a little-endian host.
    const float f[] = {0.25f, -0.5f};
    // 8-bit samples are unsigned around 0x80, so 0xFF is (255 - 128) / 128. The wider ones are
    // signed and little-endian: bytes 00 40 are 0x4000, and 16384 / 32768 = 0.5. Stereo samples
    // stay interleaved, so two frames give four values.
    const Case cases[] = {
        {"u8", 1, 1, 8, std::string("\x00\x80\xff", 3), {-1.0f, 0.0f, 127.0f / 128.0f}, 8},
        {"s16 stereo",
         1,
         2,
         16,
         std::string("\x00\x80\xff\x7f\x00\x40\x00\x00", 8),
         {-1.0f, 32767.0f / 32768.0f, 0.5f, 0.0f},
         16},
        {"s24", 1, 1, 24, std::string("\x00\x00\x80\x00\x00\x40", 6), {-1.0f, 0.5f}, 32},
        {"s32", 1, 1, 32, std::string("\x00\x00\x00\x80\x00\x00\x00\x40", 8), {-1.0f, 0.5f}, 32},
        {"f32", 3, 1, 32, std::string(reinterpret_cast<const char*>(f), sizeof f), {0.25f, -0.5f}, 32},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(dir.path() / "t.wav", std::ios::binary)
            << WaveBytes(c.format, c.channels, c.bits, Data(c.data));
        WavFile wav;
        std::string error;
        ASSERT_TRUE(WavFile::Read(dir.path() / "t.wav", wav, error)) << error;
        EXPECT_EQ(wav.channels, c.channels);
        EXPECT_EQ(wav.sampleRate, 8000);
        EXPECT_EQ(wav.bitsPerSample, c.decodedBits);
        ASSERT_EQ(wav.samples.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(wav.samples[i], c.expected[i], 1e-6f) << i;
    }
}

// Bad files are refused with a reason in the asset log's own words, never read half.
TEST(WavFileTest, RefusesBadFilesSayingWhy) {
    // Two good samples, so that in the cases using them the header field is the one thing wrong.
    const std::string pcm16 = Data(std::string("\x01\x00\x02\x00", 4));
    struct Case {
        std::string bytes;
        const char* reason;
    };
    // One defect per case. The declared 100 bytes are followed by 4, and 3 bytes cannot be split
    // into the 2 byte frames of 16-bit mono.
    const Case cases[] = {
        {"", "not a RIFF WAVE file"},
        {std::string("RIFF\x04\0\0\0AVI ", 12), "not a RIFF WAVE file"},
        {WaveBytes(1, 1, 16, Chunk("data", std::string(4, '\0'), 100)),
         "chunk runs past the end of the file"},
        {WaveBytes(1, 1, 16, Chunk("data", std::string(3, '\0'), 3)),
         "data chunk ends inside a sample frame"},
        {WaveBytes(1, 1, 16, ""), "no data chunk"},
        {WaveBytes(1, 0, 16, pcm16), "no channels or no sample rate"},
        {WaveBytes(1, 1, 12, pcm16), "unsupported encoding"},
        {WaveBytes(0x55, 1, 16, pcm16), "unsupported encoding"},  // MP3 inside a WAVE
    };
    TempDir dir;
    for (const Case& c : cases) {
        std::ofstream(dir.path() / "bad.wav", std::ios::binary) << c.bytes;
        WavFile wav;
        std::string error;
        EXPECT_FALSE(WavFile::Read(dir.path() / "bad.wav", wav, error)) << c.reason;
        EXPECT_NE(error.find("bad.wav: " + std::string(c.reason)), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace Zarno::Test
