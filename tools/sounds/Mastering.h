#pragma once

#include <vector>

namespace Zarno::Sounds {

struct MasteringSettings {
    float highpassHz = 40.0f;   // removes DC and rumble nobody hears on a phone
    float lowpassHz = 9000.0f;  // two gentle one-pole stages: rounds off anything brittle
    float ceilingDb = -3.0f;    // every sound peaks here
    // Sounds whose peak stands further than this above their loudness are limited down to it, so the
    // set plays at a similar loudness; sounds with less headroom simply peak at the ceiling.
    float crestDb = 7.0f;
};

struct Loudness {
    float peakDb = -120.0f;
    float rmsDb = -120.0f;        // over the whole sound
    float shortTermDb = -120.0f;  // the loudest 100 ms: what the ear judges a short sound by
};

// Finishing of the sound set: filtering, click-free fades, loudness matching and a look-ahead limiter
// that rides the gain smoothly (it never clips or shapes the wave).
class Mastering {
public:
    static constexpr int kRate = 44100;

    static void Finish(std::vector<float>& samples, const MasteringSettings& settings);
    static Loudness Measure(const std::vector<float>& samples);
};

}  // namespace Zarno::Sounds
