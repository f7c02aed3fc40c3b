/*
 * Levels interleaved stereo loops while keeping the join between end and start continuous. Finish
 * runs the filters round the loop, measures the result and applies one constant gain, with no
 * fades or limiter. Measure treats the samples as a circle for its short-term level and reports
 * the step across the seam apart from the steps inside.
 */
#include "MusicMastering.h"

#include <algorithm>
#include <cmath>

namespace Zarno::Sounds {
namespace {

constexpr float kPi = 3.14159265358979f;

float Db(double linear) {
    return linear > 1e-6 ? static_cast<float>(20.0 * std::log10(linear)) : -120.0f;
}

// One channel of an interleaved stereo loop, filtered twice round: the first lap only settles the
// filter's state, so the second starts where the loop's end leaves off and the seam stays continuous.
template <typename Step>
void RoundTheLoop(std::vector<float>& stereo, int channel, Step step) {
    // The filter's memory lives in variables the caller's lambda captures by reference, so it
    // carries over from the first lap to the second.
    const std::size_t frames = stereo.size() / 2;
    for (int lap = 0; lap < 2; ++lap) {
        for (std::size_t i = 0; i < frames; ++i) {
            float& x = stereo[2 * i + static_cast<std::size_t>(channel)];
            const float y = step(x);
            // The first lap must not store its output, or the second would filter samples that
            // were already filtered.
            if (lap == 1) x = y;
        }
    }
}

void Lowpass(std::vector<float>& stereo, float hz) {
    const float a = 1.0f - std::exp(-2.0f * kPi * hz / MusicMastering::kRate);
    // Each channel gets fresh state, so left and right never mix.
    for (int ch = 0; ch < 2; ++ch) {
        float y = 0.0f;
        RoundTheLoop(stereo, ch, [&](float x) { return y += a * (x - y); });
    }
}

void Highpass(std::vector<float>& stereo, float hz) {
    const float r = std::exp(-2.0f * kPi * hz / MusicMastering::kRate);
    for (int ch = 0; ch < 2; ++ch) {
        float px = 0.0f;
        float py = 0.0f;
        RoundTheLoop(stereo, ch, [&](float x) {
            const float y = x - px + r * py;
            px = x;
            py = y;
            return y;
        });
    }
}

// Averages the two channels' energy, so a signal that is equal in both reads the same as it would
// in mono. Frames past the end wrap to the start; the loop must not be empty if frames is above
// zero.
double MeanSquare(const std::vector<float>& s, std::size_t firstFrame, std::size_t frames) {
    const std::size_t total = s.size() / 2;
    double sum = 0.0;
    for (std::size_t k = 0; k < frames; ++k) {
        const std::size_t i = (firstFrame + k) % total;
        sum += 0.5 *
               (static_cast<double>(s[2 * i]) * s[2 * i] + static_cast<double>(s[2 * i + 1]) * s[2 * i + 1]);
    }
    return frames > 0 ? sum / static_cast<double>(frames) : 0.0;
}

}  // namespace

LoopLevels MusicMastering::Measure(const std::vector<float>& s) {
    LoopLevels out;
    const std::size_t frames = s.size() / 2;
    if (frames < 2) return out;
    double peak = 0.0;
    for (float x : s) peak = std::max(peak, static_cast<double>(std::fabs(x)));
    out.peakDb = Db(peak);
    out.rmsDb = Db(std::sqrt(MeanSquare(s, 0, frames)));
    // The loudest 100 ms, windows running over the seam as the player hears them.
    const std::size_t window = std::min<std::size_t>(frames, kRate / 10);
    // Starts with the window that ends on the last frame, turned from a mean back into a sum so
    // single frames can be added and dropped.
    double sum = MeanSquare(s, frames - window, window) * static_cast<double>(window);
    double loudest = sum;
    for (std::size_t i = 0; i < frames; ++i) {
        // The frame leaving the window, wrapped round the loop. With 10 frames and a window of 4,
        // i = 0 adds frame 0 and drops frame 6, leaving 7, 8, 9 and 0.
        const std::size_t out_ = (i + frames - window) % frames;
        auto energy = [&](std::size_t f) {
            return 0.5 * (static_cast<double>(s[2 * f]) * s[2 * f] +
                          static_cast<double>(s[2 * f + 1]) * s[2 * f + 1]);
        };
        sum += energy(i) - energy(out_);
        loudest = std::max(loudest, sum);
    }
    out.shortTermDb = Db(std::sqrt(std::max(0.0, loudest / static_cast<double>(window))));
    double steps = 0.0;
    for (int ch = 0; ch < 2; ++ch) {
        const auto c = static_cast<std::size_t>(ch);
        // The jump from the last frame to the first, the larger of the two channels. The inner
        // steps below leave it out, so it can be compared with them.
        out.seamStep = std::max(out.seamStep, std::fabs(s[c] - s[2 * (frames - 1) + c]));
        for (std::size_t i = 0; i + 1 < frames; ++i) {
            const float d = s[2 * (i + 1) + c] - s[2 * i + c];
            out.largestStep = std::max(out.largestStep, std::fabs(d));
            steps += static_cast<double>(d) * d;
        }
    }
    // Root mean square over both channels' frames - 1 inner steps.
    out.typicalStep = static_cast<float>(std::sqrt(steps / (2.0 * static_cast<double>(frames - 1))));
    return out;
}

// Anything under two stereo frames is left untouched. Levels are measured after filtering, since
// the filters change them.
void MusicMastering::Finish(std::vector<float>& s, const MusicMasteringSettings& settings) {
    if (s.size() < 4) return;
    Highpass(s, settings.highpassHz);
    Lowpass(s, settings.lowpassHz);
    Lowpass(s, settings.lowpassHz);
    const LoopLevels now = Measure(s);
    // The smaller gain wins, so the peak stays within the ceiling even if the loop ends up quieter
    // than asked. If loudness calls for +6 dB but the peak has room for only +2, the loop gets +2.
    const float gainDb = std::min(settings.rmsDb - now.rmsDb, settings.ceilingDb - now.peakDb);
    const float gain = std::pow(10.0f, gainDb / 20.0f);
    for (float& x : s) x *= gain;
}

}  // namespace Zarno::Sounds
