#pragma once

#include <vector>

namespace Zarno::Sounds {

struct MusicMasteringSettings {
    float highpassHz = 45.0f;   // nothing below what a phone speaker plays
    float lowpassHz = 8500.0f;  // two gentle one-pole stages: soft, never sizzling
    float rmsDb = -20.0f;  // the loop's loudness: well under the effects (their loudest 100 ms sit near -10)
    float ceilingDb = -8.0f;  // and no peak above this, whatever the loudness asks
};

// Levels of a stereo loop, measured as it plays round and round.
struct LoopLevels {
    float peakDb = -120.0f;
    float rmsDb = -120.0f;        // both channels, the whole loop
    float shortTermDb = -120.0f;  // the loudest 100 ms
    // The step from the loop's last sample frame to its first (the seam), beside the largest and the
    // typical (RMS) step between neighbouring frames inside the loop: a seam step within the loop's
    // own steps is not heard.
    float seamStep = 0.0f;
    float largestStep = 0.0f;
    float typicalStep = 0.0f;
};

// Finishing of the music: the same filtering idea as the effects, but every stage runs round the loop
// (a filter enters the loop with the state the loop's end left it in), there are no fades at the ends,
// and the level is set by loudness under a peak ceiling instead of by the effects' limiter.
class MusicMastering {
public:
    static constexpr int kRate = 44100;

    // `stereo` is interleaved left, right: one full loop, its end joining its start.
    static void Finish(std::vector<float>& stereo, const MusicMasteringSettings& settings);
    static LoopLevels Measure(const std::vector<float>& stereo);
};

}  // namespace Zarno::Sounds
