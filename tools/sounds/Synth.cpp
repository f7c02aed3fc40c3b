#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace Zarno::Sounds {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;

// Raised-sine attack, exponential decay and raised-cosine release, at time t of a sound of length d.
float Envelope(float t, float d, float attack, float decay, float release) {
    if (t < 0.0f || t >= d) return 0.0f;
    float a = 1.0f;
    if (attack > 0.0f && t < attack)
        a = std::sin(0.5f * kPi * t / attack) * std::sin(0.5f * kPi * t / attack);
    if (decay > 0.0f) a *= std::exp(-std::max(0.0f, t - attack) / decay);
    const float left = d - t;
    if (release > 0.0f && left < release) a *= 0.5f - 0.5f * std::cos(kPi * left / release);
    return a;
}

}  // namespace

Synth::Synth(float seconds, std::uint32_t seed)
    : samples_(static_cast<std::size_t>(seconds * kRate), 0.0f), state_(seed != 0 ? seed : 0x9E3779B9u) {}

std::vector<Partial> Synth::Harmonics(std::initializer_list<float> amplitudes) {
    std::vector<Partial> out;
    float k = 1.0f;
    for (float a : amplitudes) out.push_back({k++, a});
    return out;
}

float Synth::Note(int midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

float Synth::NextNoise() {
    // xorshift32: the same noise on every machine.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

void Synth::Tone(const ToneSpec& spec) {
    if (spec.detuneCents > 0.0f) {
        ToneAt(spec, spec.detuneCents, 0.5f);
        ToneAt(spec, -spec.detuneCents, 0.5f);
    } else {
        ToneAt(spec, 0.0f, 1.0f);
    }
}

void Synth::ToneAt(const ToneSpec& spec, float detuneCents, float gain) {
    const auto first = static_cast<std::size_t>(spec.start * kRate);
    const auto count = static_cast<std::size_t>(spec.duration * kRate);
    const float detune = std::pow(2.0f, detuneCents / 1200.0f);
    static const std::vector<Partial> kFundamental(1, Partial{});
    const std::vector<Partial>& partials = spec.partials.empty() ? kFundamental : spec.partials;
    double phase = 0.0;  // of the fundamental, in cycles
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float hz = spec.hz;
        if (spec.glideToHz > 0.0f) {
            const float k = std::min(1.0f, t / std::max(1e-4f, spec.glideTime));
            hz = spec.hz * std::pow(spec.glideToHz / spec.hz, k);
        }
        if (spec.vibratoHz > 0.0f) {
            const float depth = spec.vibratoDelay > 0.0f ? std::min(1.0f, t / spec.vibratoDelay) : 1.0f;
            hz *= std::pow(2.0f, depth * spec.vibratoCents / 1200.0f * std::sin(kTwoPi * spec.vibratoHz * t));
        }
        hz *= detune;
        phase += static_cast<double>(hz) / kRate;
        float fm = 0.0f;
        if (spec.fmRatio > 0.0f) {
            const float index = spec.fmIndex * (spec.fmDecay > 0.0f ? std::exp(-t / spec.fmDecay) : 1.0f);
            fm = index * std::sin(kTwoPi * static_cast<float>(std::fmod(phase * spec.fmRatio, 1.0)));
        }
        const float cutoff = spec.cutoff ? spec.cutoff(t) : 0.0f;
        float sum = 0.0f;
        for (const Partial& p : partials) {
            const float f = hz * p.ratio;
            if (f > 12000.0f) continue;  // nothing shrill, nothing near aliasing
            float a = p.amplitude;
            if (spec.brightDecay > 0.0f && spec.decay > 0.0f) {
                a *= std::exp(-t * spec.brightDecay * (p.ratio - 1.0f) / spec.decay);
            }
            if (cutoff > 0.0f) a /= std::sqrt(1.0f + std::pow(f / cutoff, 4.0f));
            if (!spec.formants.empty()) {
                float w = 0.15f;
                for (const Formant& fo : spec.formants) {
                    const float x = (f - fo.hz) / fo.bandwidth;
                    w += fo.gain / (1.0f + x * x);
                }
                a *= w;
            }
            const float ph =
                static_cast<float>(std::fmod(phase * static_cast<double>(p.ratio) + p.phase, 1.0));
            sum += a * std::sin(kTwoPi * ph + fm);
        }
        const float env = Envelope(t, spec.duration, spec.attack, spec.decay, spec.release);
        samples_[first + i] += gain * spec.amplitude * env * sum;
    }
}

void Synth::Noise(const NoiseSpec& spec) {
    const auto first = static_cast<std::size_t>(spec.start * kRate);
    const auto count = static_cast<std::size_t>(spec.duration * kRate);
    // Topology-preserving state-variable filter (band-pass output): stable while its centre sweeps.
    float ic1 = 0.0f;
    float ic2 = 0.0f;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float hz = spec.hz;
        if (spec.toHz > 0.0f) hz = spec.hz * std::pow(spec.toHz / spec.hz, t / spec.duration);
        const float g = std::tan(kPi * std::min(hz, 18000.0f) / kRate);
        const float k = 1.0f / std::max(0.1f, spec.q);
        const float a1 = 1.0f / (1.0f + g * (g + k));
        const float v0 = NextNoise();
        const float v1 = a1 * (ic1 + g * (v0 - ic2));
        const float v2 = ic2 + g * v1;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        const float env = Envelope(t, spec.duration, spec.attack, spec.decay, spec.release);
        samples_[first + i] += spec.amplitude * env * v1 * k;  // ×k keeps the band's level near the input's
    }
}

}  // namespace Zarno::Sounds
