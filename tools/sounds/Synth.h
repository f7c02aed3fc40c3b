#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Zarno::Sounds {

// One partial of a tone: a frequency ratio to the tone's pitch and its amplitude.
struct Partial {
    float ratio = 1.0f;
    float amplitude = 1.0f;
    float phase = 0.0f;  // starting phase in cycles: spread phases make a rounder, less peaky wave
};

// A resonance of a voice-like tone: partials near `hz` are lifted by `gain`.
struct Formant {
    float hz = 700.0f;
    float bandwidth = 300.0f;
    float gain = 1.0f;
};

// A pitched sound: additive partials with an optional FM modulator, a gliding pitch, vibrato and a smooth
// amplitude envelope (raised-sine attack, exponential decay, raised-cosine release). Seconds, hertz.
struct ToneParams {
    float start = 0.0f;
    float duration = 0.2f;
    float hz = 440.0f;
    float glideToHz = 0.0f;         // 0: no glide
    float glideTime = 0.1f;         // seconds to reach glideToHz (exponential in pitch)
    std::vector<Partial> partials;  // empty: the fundamental alone
    float amplitude = 0.5f;
    float attack = 0.005f;
    float decay = 0.0f;        // time constant of the exponential decay; 0 sustains
    float release = 0.03f;     // fade at the end
    float brightDecay = 0.0f;  // partial k decays 1 + brightDecay·(ratio − 1) times faster
    float vibratoHz = 0.0f;
    float vibratoCents = 0.0f;
    float vibratoDelay = 0.0f;  // vibrato fades in over this time
    float fmRatio = 0.0f;       // modulator frequency / pitch; 0: no FM
    float fmIndex = 0.0f;
    float fmDecay = 0.0f;           // time constant of the index; 0 keeps it
    float detuneCents = 0.0f;       // a second copy this far up and down, for a gentle chorus
    std::vector<Formant> formants;  // empty: no vowel colour
    // Low-pass cutoff over the tone's time (a brass "blat" opening, a "wah"); empty: none.
    std::function<float(float t)> cutoff;
};

// Filtered noise: a band-pass whose centre can sweep, with the same envelope as tones.
struct NoiseParams {
    float start = 0.0f;
    float duration = 0.05f;
    float hz = 1000.0f;
    float toHz = 0.0f;  // 0: no sweep; else an exponential sweep over the duration
    float q = 1.0f;
    float amplitude = 0.3f;
    float attack = 0.002f;
    float decay = 0.02f;
    float release = 0.01f;
};

// Renders tones and noise into one mono buffer (44.1 kHz).
class Synth {
public:
    static constexpr int kRate = 44100;

    Synth(float seconds, std::uint32_t seed);

    void Tone(const ToneParams& params);
    void Noise(const NoiseParams& params);

    std::vector<float>& samples() { return samples_; }

    // Partials 1, 2, 3 … with the given amplitudes.
    static std::vector<Partial> Harmonics(std::initializer_list<float> amplitudes);
    // A note's frequency from its MIDI number (69 = A4 = 440 Hz).
    static float Note(int midi);

private:
    void ToneAt(const ToneParams& params, float detuneCents, float gain);
    float NextNoise();

    std::vector<float> samples_;
    std::uint32_t state_;
};

}  // namespace Zarno::Sounds
