#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Mastering.h"
#include "SoundSet.h"
#include "platform/audio/WavFile.h"
#include "support/TestPaths.h"

namespace Zarno::Test {
namespace {

using Sounds::Loudness;
using Sounds::Mastering;

TEST(SoundSetTest, CommittedFilesAreWhatTheGeneratorMakes) {
    // Drift means someone edited a recipe without rerunning scripts/make-sounds (or the other way round).
    for (const Sounds::SoundRecipe& r : Sounds::SoundSet()) {
        SCOPED_TRACE(r.name);
        WavFile wav;
        std::string error;
        ASSERT_TRUE(WavFile::Read(SourceDir() / "assets/audio" / (r.name + ".wav"), wav, error)) << error;
        EXPECT_EQ(wav.sampleRate, 44100);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.bitsPerSample, 16);
        const std::vector<float> fresh = Sounds::Render(r);
        ASSERT_EQ(wav.samples.size(), fresh.size());
        float worst = 0.0f;
        for (std::size_t i = 0; i < fresh.size(); ++i)
            worst = std::max(worst, std::fabs(fresh[i] - wav.samples[i]));
        EXPECT_LE(worst, 2.5f / 32767.0f);
    }
}

TEST(SoundSetTest, EverySoundPeaksAtMinusThreeAndTheSetIsEvenlyLoud) {
    std::vector<float> loudness;
    for (const Sounds::SoundRecipe& r : Sounds::SoundSet()) {
        SCOPED_TRACE(r.name);
        const std::vector<float> s = Sounds::Render(r);
        const Loudness l = Mastering::Measure(s);
        EXPECT_NEAR(l.peakDb, -3.0f, 0.05f);
        EXPECT_LE(s.size(), static_cast<std::size_t>(2.5 * Mastering::kRate));  // short sounds only
        // Click-free: the first and last samples sit near silence.
        EXPECT_LT(std::fabs(s.front()), 0.01f);
        EXPECT_LT(std::fabs(s.back()), 0.01f);
        loudness.push_back(l.shortTermDb);
    }
    const auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
    EXPECT_LE(*loudest - *quietest, 6.0f)
        << "loudest 100 ms ranges from " << *quietest << " to " << *loudest << " dB";
}

TEST(SoundSetTest, TheLimiterHoldsTheCeilingByRidingTheGainNotByClipping) {
    // A low thump with one sharp spike on it. Limited, the spike must come down to the ceiling with its
    // neighbours, keeping its shape: a clipper would flatten it against its neighbours instead.
    auto thump = [] {
        std::vector<float> s(Mastering::kRate / 4);
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float t = static_cast<float>(i) / Mastering::kRate;
            s[i] =
                std::exp(-t / 0.05f) * std::sin(2.0f * 3.14159265f * 80.0f * t) + (i == 2000 ? 3.0f : 0.0f);
        }
        return s;
    };
    Sounds::MasteringSettings loose;
    loose.crestDb = 40.0f;  // never limits: the same filters and levels only
    Sounds::MasteringSettings tight;
    tight.crestDb = 6.0f;
    std::vector<float> plain = thump();
    std::vector<float> limited = thump();
    Mastering::Finish(plain, loose);
    Mastering::Finish(limited, tight);
    const float ceiling = std::pow(10.0f, -3.0f / 20.0f);
    for (float x : limited) ASSERT_LE(std::fabs(x), ceiling + 1e-6f);
    EXPECT_GT(Mastering::Measure(limited).shortTermDb, Mastering::Measure(plain).shortTermDb + 3.0f);
    for (std::size_t near : {1990u, 2001u, 2003u}) {
        const float shape = plain[2000] / plain[near];
        EXPECT_NEAR(limited[2000] / limited[near], shape, std::fabs(0.05f * shape)) << near;
    }
}

}  // namespace
}  // namespace Zarno::Test
