/*
 * Shapes a mono sound in place so that the set plays at a similar loudness without exceeding a
 * common peak. Finish filters, fades the ends, then alternates gain and limiter, steering by the
 * short-term level that Measure reports. The filters come first because they change both the level
 * and the end samples. A final scaling puts the peak on the ceiling.
 */
#include "Mastering.h"

#include <algorithm>
#include <cmath>

namespace Zarno::Sounds {
namespace {

constexpr float kPi = 3.14159265358979f;

// Floors at -120 dB, which is 1e-6 in linear terms, so silence never reaches log10(0).
float Db(double linear) {
    return linear > 1e-6 ? static_cast<float>(20.0 * std::log10(linear)) : -120.0f;
}
float Linear(float db) {
    return std::pow(10.0f, db / 20.0f);
}

// Moves y a fixed share of the way to each input; at 9000 Hz a is about 0.72. The state starts at
// zero, as if silence came before the sound.
void OnePoleLowpass(std::vector<float>& s, float hz) {
    const float a = 1.0f - std::exp(-2.0f * kPi * hz / Mastering::kRate);
    float y = 0.0f;
    for (float& x : s) x = y += a * (x - y);
}

// Passes on changes and lets a constant offset decay by r per sample, about 0.994 at 40 Hz.
void OnePoleHighpass(std::vector<float>& s, float hz) {
    const float r = std::exp(-2.0f * kPi * hz / Mastering::kRate);
    float px = 0.0f;
    float py = 0.0f;
    for (float& x : s) {
        const float y = x - px + r * py;
        px = x;
        py = y;
        x = y;
    }
}

void Limit(std::vector<float>& s, float ceiling) {
    const std::size_t n = s.size();
    const std::size_t look = Mastering::kRate * 3 / 2000;  // 1.5 ms
    std::vector<float> need(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float a = std::fabs(s[i]);
        need[i] = a > ceiling ? ceiling / a : 1.0f;
    }
    // Each gain is at most the smallest need within `look` samples, so the smoothing below (over half
    // that span) never lets a peak through.
    std::vector<float> gain(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t lo = i >= look ? i - look : 0;
        const std::size_t hi = std::min(n - 1, i + look);
        gain[i] = *std::min_element(need.begin() + static_cast<std::ptrdiff_t>(lo),
                                    need.begin() + static_cast<std::ptrdiff_t>(hi) + 1);
    }
    const float release = 1.0f - std::exp(-1.0f / (0.05f * Mastering::kRate));  // 50 ms back to unity
    // Gain may drop at once but climbs back only gradually. Taking the minimum means this step can
    // only lower a gain, so the peak guarantee survives it.
    for (std::size_t i = 1; i < n; ++i)
        gain[i] = std::min(gain[i], gain[i - 1] + (1.0f - gain[i - 1]) * release);
    const std::size_t half = look / 2;
    std::vector<float> smooth(n);
    // Averages 33 samples to each side, inside the 66 used for the minimum, so each value averaged
    // near a peak is already low enough for that peak.
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t lo = i >= half ? i - half : 0;
        const std::size_t hi = std::min(n - 1, i + half);
        double sum = 0.0;
        for (std::size_t j = lo; j <= hi; ++j) sum += gain[j];
        smooth[i] = static_cast<float>(sum / static_cast<double>(hi - lo + 1));
    }
    for (std::size_t i = 0; i < n; ++i) s[i] *= smooth[i];
}

}  // namespace

Loudness Mastering::Measure(const std::vector<float>& s) {
    Loudness out;
    if (s.empty()) return out;
    double peak = 0.0;
    double total = 0.0;
    for (float x : s) {
        peak = std::max(peak, static_cast<double>(std::fabs(x)));
        total += static_cast<double>(x) * x;
    }
    // A sound shorter than 100 ms is judged as one window over its whole length.
    const std::size_t window = std::min<std::size_t>(s.size(), kRate / 10);
    double sum = 0.0;
    double loudest = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        sum += static_cast<double>(s[i]) * s[i];
        if (i >= window) sum -= static_cast<double>(s[i - window]) * s[i - window];
        if (i + 1 >= window) loudest = std::max(loudest, sum / static_cast<double>(window));
    }
    out.peakDb = Db(peak);
    out.rmsDb = Db(std::sqrt(total / static_cast<double>(s.size())));
    // Adding and subtracting squares can leave a tiny negative rounding residue, which must not
    // reach sqrt.
    out.shortTermDb = Db(std::sqrt(std::max(0.0, loudest)));
    return out;
}

void Mastering::Finish(std::vector<float>& s, const MasteringSettings& settings) {
    if (s.empty()) return;
    OnePoleHighpass(s, settings.highpassHz);
    OnePoleLowpass(s, settings.lowpassHz);
    OnePoleLowpass(s, settings.lowpassHz);
    // Click-free ends: 1 ms in, 8 ms out.
    const std::size_t in = kRate / 1000;
    const std::size_t out = kRate * 8 / 1000;
    for (std::size_t i = 0; i < in && i < s.size(); ++i)
        s[i] *= static_cast<float>(i) / static_cast<float>(in);
    // Counts from the last sample backwards, so the sound ends on exactly zero.
    for (std::size_t i = 0; i < out && i < s.size(); ++i) {
        s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
    const float ceiling = Linear(settings.ceilingDb);
    // Limiting takes some loudness back, so gain and limiter alternate until the loudness settles.
    const float target = settings.ceilingDb - settings.crestDb;
    for (int pass = 0; pass < 6; ++pass) {
        const float missing = target - Measure(s).shortTermDb;
        // The first pass always runs, so a sound that is too loud is turned down as well. With the
        // default settings the target is -3 - 7 = -10 dB.
        if (pass > 0 && missing < 0.1f) break;
        const float gain = Linear(missing);
        for (float& x : s) x *= gain;
        Limit(s, ceiling);
    }
    // Sounds with little headroom come up to the ceiling; limited ones are there already.
    float peak = 0.0f;
    for (float x : s) peak = std::max(peak, std::fabs(x));
    // Silence has no peak to scale by and keeps a gain of 1.
    const float lift = peak > 0.0f ? ceiling / peak : 1.0f;
    for (float& x : s) x *= lift;
}

}  // namespace Zarno::Sounds
