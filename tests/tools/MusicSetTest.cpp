#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "Mastering.h"
#include "MusicMastering.h"
#include "MusicSet.h"
#include "SoundSet.h"
#include "platform/audio/OggFile.h"
#include "support/TestPaths.h"

namespace Zarno::Test {
namespace {

using Sounds::LoopLevels;
using Sounds::MusicMastering;

// Rendering the loops takes seconds: each is rendered once for all the tests.
const std::vector<float>& Fresh(const Sounds::MusicRecipe& r) {
    static std::map<std::string, std::vector<float>> renders;
    auto it = renders.find(r.name);
    if (it == renders.end()) it = renders.emplace(r.name, Sounds::RenderMusic(r)).first;
    return it->second;
}

std::filesystem::path Committed(const Sounds::MusicRecipe& r) {
    return SourceDir() / "assets/music" / (r.name + ".ogg");
}

TEST(MusicSetTest, CommittedLoopsAreWhatTheGeneratorMakes) {
    // Drift means someone edited a loop without rerunning scripts/make-sounds (or the other way round).
    // The codec keeps the music, not the exact samples: the difference must stay far under the music.
    for (const Sounds::MusicRecipe& r : Sounds::MusicSet()) {
        SCOPED_TRACE(r.name);
        const std::vector<float>& fresh = Fresh(r);
        ASSERT_EQ(fresh.size(), 2 * r.Frames()) << "every part fits the loop's bars";
        OggFile ogg;
        std::string error;
        ASSERT_TRUE(OggFile::Read(Committed(r), ogg, error)) << error;
        EXPECT_EQ(ogg.channels, 2);
        EXPECT_EQ(ogg.sampleRate, 44100);
        ASSERT_EQ(ogg.samples.size(), fresh.size()) << "the file loops where the music does";
        double signal = 0.0;
        double noise = 0.0;
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            signal += static_cast<double>(fresh[i]) * fresh[i];
            noise += (static_cast<double>(fresh[i]) - ogg.samples[i]) *
                     (static_cast<double>(fresh[i]) - ogg.samples[i]);
        }
        EXPECT_GT(10.0 * std::log10(signal / noise), 12.0);
    }
}

TEST(MusicSetTest, LoopsAreShortQuietUnderTheEffectsSmallAndJoinWithoutAClick) {
    float effects = 0.0f;  // the quietest effect's loudest 100 ms
    for (const Sounds::SoundRecipe& r : Sounds::SoundSet())
        effects = std::min(effects, Sounds::Mastering::Measure(Sounds::Render(r)).shortTermDb);
    for (const Sounds::MusicRecipe& r : Sounds::MusicSet()) {
        SCOPED_TRACE(r.name);
        EXPECT_GE(r.Seconds(), 20.0);
        EXPECT_LE(r.Seconds(), 40.0);
        OggFile ogg;
        std::string error;
        ASSERT_TRUE(OggFile::Read(Committed(r), ogg, error)) << error;
        // Measured on the decoded file, as the game plays it round and round.
        const LoopLevels l = MusicMastering::Measure(ogg.samples);
        EXPECT_LE(l.peakDb, -7.0f);
        EXPECT_GE(l.rmsDb, -26.0f);
        EXPECT_LE(l.rmsDb, -18.0f);
        EXPECT_LE(l.shortTermDb, effects - 4.0f) << "effects' quietest: " << effects;
        EXPECT_LE(l.seamStep, 2.0f * l.typicalStep) << "largest step " << l.largestStep;
        EXPECT_LE(std::filesystem::file_size(Committed(r)), 256u * 1024u);
    }
}

TEST(MusicMasteringTest, FiltersRunRoundTheLoopSoTheSeamStaysContinuous) {
    // A whole number of cycles of a low tone with a DC offset: the loop joins itself perfectly. Filters
    // that started from rest at the loop's start (as a one-shot's do) would leave a jump at the seam as
    // large as the offset they remove.
    const std::size_t frames = MusicMastering::kRate;  // one second
    std::vector<float> stereo(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const float x = 0.3f + 0.2f * std::sin(2.0f * 3.14159265f * 110.0f * static_cast<float>(i) /
                                               static_cast<float>(frames));
        stereo[2 * i] = x;
        stereo[2 * i + 1] = -x;
    }
    Sounds::MusicMasteringSettings settings;
    MusicMastering::Finish(stereo, settings);
    const LoopLevels l = MusicMastering::Measure(stereo);
    EXPECT_LE(l.seamStep, 1.5f * l.largestStep);
    EXPECT_LE(l.largestStep, 2.0f * l.typicalStep) << "no transient anywhere: a steady tone";
    // The level: the loudness asked for, unless the peak ceiling comes first.
    EXPECT_TRUE(std::fabs(l.rmsDb - settings.rmsDb) < 0.1f || std::fabs(l.peakDb - settings.ceilingDb) < 0.1f)
        << l.rmsDb << " " << l.peakDb;
    EXPECT_LE(l.peakDb, settings.ceilingDb + 0.01f);
}

}  // namespace
}  // namespace Zarno::Test
