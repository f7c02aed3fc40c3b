/*
 * Mixes pitched tones and filtered noise into one mono sample buffer. Tone and Noise add onto what
 * the buffer already holds, so layers overlap freely and the sum is not limited here. Both shape
 * their output with the same envelope and drop whatever would run past the buffer's end. Tone
 * builds each sample from sine partials, while Noise filters a seeded pseudo-random stream. That
 * stream's state carries over between Noise calls, so reordering them changes the samples, whereas
 * Tone leaves it untouched.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace Zarno::Sounds {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;

// Raised-sine attack, exponential decay and raised-cosine release, at time t of a sound of length d.
float Envelope(float t, float d, float attack, float decay, float release) {
    // At t = d the sound is already over, so the release below always has some time left to divide
    // by its length.
    if (t < 0.0f || t >= d) return 0.0f;
    float a = 1.0f;
    if (attack > 0.0f && t < attack)
        a = std::sin(0.5f * kPi * t / attack) * std::sin(0.5f * kPi * t / attack);
    // Decay counts from the end of the attack, so the peak is reached first. The stages multiply,
    // so a sound shorter than attack plus release still fades smoothly.
    if (decay > 0.0f) a *= std::exp(-std::max(0.0f, t - attack) / decay);
    const float left = d - t;
    if (release > 0.0f && left < release) a *= 0.5f - 0.5f * std::cos(kPi * left / release);
    return a;
}

}  // namespace

// Xorshift can never leave a zero state, so seed 0 is replaced by a fixed non-zero one.
Synth::Synth(float seconds, std::uint32_t seed)
    : samples_(static_cast<std::size_t>(seconds * kRate), 0.0f), state_(seed != 0 ? seed : 0x9E3779B9u) {}

std::vector<Partial> Synth::Harmonics(std::initializer_list<float> amplitudes) {
    std::vector<Partial> out;
    float k = 1.0f;
    // A zero amplitude keeps its place: {1, 0, 0.5} gives ratios 1, 2 and 3 with the second
    // silent.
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
    // Dividing by 2^31 maps the 32-bit state to 0..2, then the shift centres it on -1..1.
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

void Synth::Tone(const ToneParams& params) {
    if (params.detuneCents > 0.0f) {
        // Each copy gets half the gain, so the pair peaks no higher than a single tone would.
        ToneAt(params, params.detuneCents, 0.5f);
        ToneAt(params, -params.detuneCents, 0.5f);
    } else {
        ToneAt(params, 0.0f, 1.0f);
    }
}

void Synth::ToneAt(const ToneParams& params, float detuneCents, float gain) {
    const auto first = static_cast<std::size_t>(params.start * kRate);
    const auto count = static_cast<std::size_t>(params.duration * kRate);
    const float detune = std::pow(2.0f, detuneCents / 1200.0f);
    static const std::vector<Partial> kFundamental(1, Partial{});
    const std::vector<Partial>& partials = params.partials.empty() ? kFundamental : params.partials;
    double phase = 0.0;  // of the fundamental, in cycles
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float hz = params.hz;
        if (params.glideToHz > 0.0f) {
            const float k = std::min(1.0f, t / std::max(1e-4f, params.glideTime));
            // Interpolates by ratio, so equal times cover equal musical intervals: 200 to 800 Hz
            // passes 400 Hz halfway. Once k reaches 1 the pitch holds.
            hz = params.hz * std::pow(params.glideToHz / params.hz, k);
        }
        if (params.vibratoHz > 0.0f) {
            const float depth = params.vibratoDelay > 0.0f ? std::min(1.0f, t / params.vibratoDelay) : 1.0f;
            hz *= std::pow(2.0f,
                           depth * params.vibratoCents / 1200.0f * std::sin(kTwoPi * params.vibratoHz * t));
        }
        hz *= detune;
        // Accumulating phase, rather than computing hz * t, keeps the wave continuous while glide
        // and vibrato change the pitch.
        phase += static_cast<double>(hz) / kRate;
        float fm = 0.0f;
        if (params.fmRatio > 0.0f) {
            const float index =
                params.fmIndex * (params.fmDecay > 0.0f ? std::exp(-t / params.fmDecay) : 1.0f);
            fm = index * std::sin(kTwoPi * static_cast<float>(std::fmod(phase * params.fmRatio, 1.0)));
        }
        const float cutoff = params.cutoff ? params.cutoff(t) : 0.0f;
        float sum = 0.0f;
        for (const Partial& p : partials) {
            const float f = hz * p.ratio;
            if (f > 12000.0f) continue;  // nothing shrill, nothing near aliasing
            float a = p.amplitude;
            if (params.brightDecay > 0.0f && params.decay > 0.0f) {
                // The envelope's own decay comes on top: with brightDecay 0.5, ratio 3 falls as
                // exp(-2t/decay), twice as fast as the fundamental.
                a *= std::exp(-t * params.brightDecay * (p.ratio - 1.0f) / params.decay);
            }
            // Scales the partial as a second-order low-pass would: about 0.71 at the cutoff and
            // 0.24 an octave above.
            if (cutoff > 0.0f) a /= std::sqrt(1.0f + std::pow(f / cutoff, 4.0f));
            if (!params.formants.empty()) {
                // The floor keeps partials far from every formant faintly audible.
                float w = 0.15f;
                for (const Formant& fo : params.formants) {
                    const float x = (f - fo.hz) / fo.bandwidth;
                    w += fo.gain / (1.0f + x * x);
                }
                a *= w;
            }
            const float ph =
                static_cast<float>(std::fmod(phase * static_cast<double>(p.ratio) + p.phase, 1.0));
            sum += a * std::sin(kTwoPi * ph + fm);
        }
        const float env = Envelope(t, params.duration, params.attack, params.decay, params.release);
        samples_[first + i] += gain * params.amplitude * env * sum;
    }
}

void Synth::Noise(const NoiseParams& params) {
    const auto first = static_cast<std::size_t>(params.start * kRate);
    const auto count = static_cast<std::size_t>(params.duration * kRate);
    // Topology-preserving state-variable filter (band-pass output): stable while its centre sweeps.
    float ic1 = 0.0f;
    float ic2 = 0.0f;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float hz = params.hz;
        if (params.toHz > 0.0f) hz = params.hz * std::pow(params.toHz / params.hz, t / params.duration);
        // The cap stays below half the sample rate (22050 Hz), where the tangent blows up.
        const float g = std::tan(kPi * std::min(hz, 18000.0f) / kRate);
        const float k = 1.0f / std::max(0.1f, params.q);
        const float a1 = 1.0f / (1.0f + g * (g + k));
        const float v0 = NextNoise();
        const float v1 = a1 * (ic1 + g * (v0 - ic2));
        const float v2 = ic2 + g * v1;
        // The two integrator states carry the filter's memory to the next sample, so they update
        // after v1 and v2 are both known.
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        const float env = Envelope(t, params.duration, params.attack, params.decay, params.release);
        samples_[first + i] += params.amplitude * env * v1 * k;  // ×k keeps the band's level near the input's
    }
}

}  // namespace Zarno::Sounds
