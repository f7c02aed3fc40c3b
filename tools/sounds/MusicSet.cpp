#include "MusicSet.h"

#include <cassert>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "Synth.h"

namespace Zarno::Sounds {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTail = 3.0f;  // seconds rendered past the loop's end and folded back onto its start

// ---------- instruments: one note each; times in seconds, pitches as MIDI numbers ----------

// Wooden bar: the fundamental and the marimba's bright fourth-plus partial, which fades first.
ToneParams Marimba(float start, int midi, float amplitude) {
    ToneParams t;
    t.start = start;
    t.hz = Synth::Note(midi);
    t.partials = {{1.0f, 1.0f}, {3.93f, 0.14f}, {9.2f, 0.02f}};
    t.amplitude = amplitude;
    t.attack = 0.002f;
    t.decay = 0.2f;
    t.brightDecay = 1.2f;
    t.duration = 0.85f;
    t.release = 0.08f;
    return t;
}

// Glockenspiel or celesta: a clear bell with a faint metallic overtone.
ToneParams Glock(float start, int midi, float length, float amplitude) {
    ToneParams t;
    t.start = start;
    t.hz = Synth::Note(midi);
    t.partials = {{1.0f, 1.0f}, {2.0f, 0.12f}, {2.76f, 0.1f}};
    t.amplitude = amplitude;
    t.attack = 0.002f;
    t.decay = std::max(0.25f, 0.6f * length);
    t.brightDecay = 1.0f;
    t.duration = t.decay * 3.0f;
    t.release = 0.1f;
    return t;
}

// Plucked nylon string (a ukulele's chuck, a pizzicato): bright at once, mellow a moment later.
ToneParams Pluck(float start, int midi, float amplitude, float decay = 0.16f) {
    ToneParams t;
    t.start = start;
    t.hz = Synth::Note(midi);
    for (int k = 1; k <= 6; ++k) {
        const float kf = static_cast<float>(k);
        t.partials.push_back({kf, 1.0f / std::pow(kf, 1.4f), std::fmod(0.29f * kf * kf, 1.0f)});
    }
    t.amplitude = amplitude;
    t.attack = 0.003f;
    t.decay = decay;
    t.brightDecay = 1.6f;
    t.duration = decay * 4.0f;
    t.release = 0.05f;
    return t;
}

// An oud-like pluck: many harmonics and a small bend up into the note.
ToneParams Oud(float start, int midi, float amplitude) {
    ToneParams t = Pluck(start, midi, amplitude, 0.28f);
    t.partials.clear();
    for (int k = 1; k <= 8; ++k) {
        const float kf = static_cast<float>(k);
        t.partials.push_back({kf, 1.0f / kf, std::fmod(0.41f * kf * kf, 1.0f)});
    }
    t.brightDecay = 2.4f;
    t.hz = Synth::Note(midi) * 0.985f;
    t.glideToHz = Synth::Note(midi);
    t.glideTime = 0.035f;
    return t;
}

// Round bass: a soft fundamental with enough second and third harmonic to be heard on a phone.
ToneParams Bass(float start, int midi, float length, float amplitude) {
    ToneParams t;
    t.start = start;
    t.hz = Synth::Note(midi);
    t.partials = {{1.0f, 1.0f}, {2.0f, 0.45f}, {3.0f, 0.16f}, {4.0f, 0.05f}};
    t.amplitude = amplitude;
    t.attack = 0.006f;
    t.decay = 0.35f;
    t.brightDecay = 0.6f;
    t.duration = length + 0.05f;
    t.release = 0.06f;
    return t;
}

// A breathy whistle or flute for tunes: nearly a sine, vibrato that arrives late in long notes.
ToneParams Flute(float start, int midi, float length, float amplitude, float vibratoCents = 14.0f) {
    ToneParams t;
    t.start = start;
    t.hz = Synth::Note(midi);
    t.partials = {{1.0f, 1.0f}, {2.0f, 0.14f}, {3.0f, 0.06f}};
    t.amplitude = amplitude;
    t.attack = 0.035f;
    t.decay = 1.6f;
    t.duration = length * 0.92f + 0.06f;
    t.release = 0.07f;
    t.vibratoHz = 5.2f;
    t.vibratoCents = vibratoCents;
    t.vibratoDelay = 0.18f;
    return t;
}

// A soft sustained chord tone behind everything.
ToneParams Pad(float start, int midi, float length, float amplitude) {
    ToneParams t;
    t.start = start;
    t.hz = Synth::Note(midi);
    // Harmonics behind a fixed 1.1 kHz low-pass (worked out per note: the pitch does not move); above
    // the fourth they are too faint to hear under the rest.
    for (int k = 1; k <= 4; ++k) {
        const float kf = static_cast<float>(k);
        const float f = t.hz * kf / 1100.0f;
        t.partials.push_back(
            {kf, 1.0f / kf / std::sqrt(1.0f + f * f * f * f), std::fmod(0.53f * kf * kf, 1.0f)});
    }
    t.amplitude = amplitude;
    t.attack = 0.35f;
    t.release = 0.45f;
    t.duration = length + 0.3f;
    t.detuneCents = 7.0f;
    return t;
}

void Kick(Synth& s, float start, float amplitude) {
    ToneParams t;
    t.start = start;
    t.hz = 115.0f;
    t.glideToHz = 50.0f;
    t.glideTime = 0.06f;
    t.duration = 0.3f;
    t.attack = 0.001f;
    t.decay = 0.085f;
    t.amplitude = amplitude;
    s.Tone(t);
}

void Hat(Synth& s, float start, float amplitude, float hz = 8000.0f) {
    NoiseParams n;
    n.start = start;
    n.duration = 0.07f;
    n.hz = hz;
    n.q = 1.2f;
    n.amplitude = amplitude;
    n.attack = 0.001f;
    n.decay = 0.018f;
    s.Noise(n);
}

void Shaker(Synth& s, float start, float amplitude) {
    NoiseParams n;
    n.start = start;
    n.duration = 0.1f;
    n.hz = 6500.0f;
    n.q = 1.0f;
    n.amplitude = amplitude;
    n.attack = 0.018f;
    n.decay = 0.03f;
    n.release = 0.03f;
    s.Noise(n);
}

// A light hand clap: a puff of mid noise with a little body.
void Clap(Synth& s, float start, float amplitude) {
    NoiseParams n;
    n.start = start;
    n.duration = 0.2f;
    n.hz = 1500.0f;
    n.q = 0.8f;
    n.amplitude = amplitude;
    n.attack = 0.002f;
    n.decay = 0.05f;
    s.Noise(n);
}

void Woodblock(Synth& s, float start, float amplitude, float hz = 880.0f) {
    ToneParams t;
    t.start = start;
    t.hz = hz;
    t.partials = {{1.0f, 1.0f}, {2.72f, 0.25f}};
    t.duration = 0.14f;
    t.attack = 0.001f;
    t.decay = 0.028f;
    t.amplitude = amplitude;
    s.Tone(t);
}

// The goblet drum's deep "dum" and sharp "tek".
void Dum(Synth& s, float start, float amplitude) {
    ToneParams t;
    t.start = start;
    t.hz = 100.0f;
    t.glideToHz = 72.0f;
    t.glideTime = 0.1f;
    t.duration = 0.4f;
    t.partials = {{1.0f, 1.0f}, {1.6f, 0.25f}};
    t.attack = 0.002f;
    t.decay = 0.13f;
    t.amplitude = amplitude;
    s.Tone(t);
}

void Tek(Synth& s, float start, float amplitude) {
    NoiseParams n;
    n.start = start;
    n.duration = 0.06f;
    n.hz = 3400.0f;
    n.q = 2.0f;
    n.amplitude = amplitude;
    n.attack = 0.001f;
    n.decay = 0.012f;
    s.Noise(n);
    ToneParams t;
    t.start = start;
    t.hz = 540.0f;
    t.duration = 0.08f;
    t.attack = 0.001f;
    t.decay = 0.018f;
    t.amplitude = amplitude * 0.4f;
    s.Tone(t);
}

// Sleigh bells: a quick shake of tiny bells, a few grains of bright noise over two high rings.
void SleighBells(Synth& s, float start, float amplitude) {
    for (int i = 0; i < 4; ++i) {
        NoiseParams n;
        n.start = start + 0.011f * static_cast<float>(i);
        n.duration = 0.05f;
        n.hz = 7200.0f + 600.0f * static_cast<float>(i % 2);
        n.q = 3.0f;
        n.amplitude = amplitude * (1.0f - 0.18f * static_cast<float>(i));
        n.attack = 0.001f;
        n.decay = 0.012f;
        s.Noise(n);
    }
    for (float hz : {5300.0f, 6150.0f}) {
        ToneParams t;
        t.start = start;
        t.hz = hz;
        t.duration = 0.16f;
        t.attack = 0.001f;
        t.decay = 0.04f;
        t.amplitude = amplitude * 0.12f;
        s.Tone(t);
    }
}

// ---------- harmony and tunes ----------

struct Chord {
    int root = 60;  // MIDI number of the root, any octave
    bool minor = false;
    bool seventh = false;
    // Chord tones as semitones above the root.
    std::vector<int> Tones() const {
        std::vector<int> t = {0, minor ? 3 : 4, 7};
        if (seventh) t.push_back(10);
        return t;
    }
};

// "Am", "F#", "E7", "Bb": a root letter, an accidental, then m for minor and 7 for a dominant seventh.
Chord ParseChord(const std::string& name) {
    static const std::map<char, int> letters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                                {'G', 7}, {'A', 9}, {'B', 11}};
    Chord c;
    std::size_t i = 0;
    c.root = 60 + letters.at(name.at(i++));
    if (i < name.size() && name[i] == '#') c.root += 1, ++i;
    if (i < name.size() && name[i] == 'b') c.root -= 1, ++i;
    if (i < name.size() && name[i] == 'm') c.minor = true, ++i;
    if (i < name.size() && name[i] == '7') c.seventh = true, ++i;
    assert(i == name.size() && "a chord is a letter, an accidental, m, 7");
    return c;
}

std::vector<Chord> Chords(const std::string& line) {
    std::istringstream in(line);
    std::vector<Chord> out;
    for (std::string name; in >> name;) out.push_back(ParseChord(name));
    return out;
}

// The root moved by octaves into [low, low + 12).
int Near(int midi, int low) {
    while (midi < low) midi += 12;
    while (midi >= low + 12) midi -= 12;
    return midi;
}

struct TuneNote {
    float beat = 0.0f;  // from the loop's start
    float beats = 1.0f;
    int midi = -1;  // -1: a rest
};

// A tune written as "E5/1 G5/.5 r/2 ...": note name with its octave (C4 is middle C) or r for a rest,
// then its length in beats; the notes follow each other.
std::vector<TuneNote> Tune(const std::string& text) {
    static const std::map<char, int> letters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                                {'G', 7}, {'A', 9}, {'B', 11}};
    std::istringstream in(text);
    std::vector<TuneNote> out;
    float beat = 0.0f;
    for (std::string token; in >> token;) {
        const std::size_t slash = token.find('/');
        assert(slash != std::string::npos && "every note has a length");
        TuneNote n;
        n.beat = beat;
        n.beats = std::stof(token.substr(slash + 1));
        if (token[0] != 'r') {
            std::size_t i = 0;
            int pitch = letters.at(token[i++]);
            if (token[i] == '#') pitch += 1, ++i;
            if (token[i] == 'b') pitch -= 1, ++i;
            n.midi = 12 * (token[i] - '0' + 1) + pitch;
        }
        beat += n.beats;
        out.push_back(n);
    }
    return out;
}

// Total length of a tune in beats.
float Beats(const std::vector<TuneNote>& tune) {
    return tune.empty() ? 0.0f : tune.back().beat + tune.back().beats;
}

// ---------- arrangement ----------

// One instrument's line, rendered mono and placed in the stereo picture.
struct Part {
    explicit Part(float seconds, std::uint32_t seed, float panPosition, float level)
        : synth(seconds, seed), pan(panPosition), gain(level) {}
    Synth synth;
    float pan = 0.0f;  // -1 left … 1 right
    float gain = 1.0f;
};

// A track under construction: beat-timed helpers over its parts.
class Arrangement {
public:
    Arrangement(const MusicRecipe& recipe, const std::string& chords)
        : recipe_(recipe), chords_(Chords(chords)), beat_(60.0f / recipe.bpm) {
        assert(static_cast<int>(chords_.size()) == recipe.bars && "one chord a bar");
    }

    Part& AddPart(float pan, float gain) {
        const float seconds = static_cast<float>(recipe_.Seconds()) + kTail;
        parts_.push_back(std::make_unique<Part>(
            seconds, 0x5EED0000u + static_cast<std::uint32_t>(parts_.size()), pan, gain));
        return *parts_.back();
    }

    float At(float beat) const { return beat * beat_; }
    float Beat() const { return beat_; }
    int bars() const { return recipe_.bars; }
    const Chord& ChordOf(int bar) const { return chords_[static_cast<std::size_t>(bar)]; }

    // A little life in repeated notes: the same pattern never hits quite the same twice.
    static float Lilt(int i) { return 1.0f + 0.08f * std::sin(2.3f * static_cast<float>(i) + 0.7f); }

    void Fail() { failed_ = true; }

    // Folds the tail onto the start and mixes every part into interleaved stereo; empty when a part
    // did not fit the loop.
    std::vector<float> Mix() {
        if (failed_) return {};
        const std::size_t frames = recipe_.Frames();
        std::vector<float> out(2 * frames, 0.0f);
        for (const auto& p : parts_) {
            const float angle = (p->pan + 1.0f) * 0.25f * kPi;
            const float left = std::cos(angle) * p->gain * std::sqrt(2.0f);
            const float right = std::sin(angle) * p->gain * std::sqrt(2.0f);
            const std::vector<float>& s = p->synth.samples();
            for (std::size_t i = 0; i < s.size(); ++i) {
                const std::size_t f = i % frames;
                out[2 * f] += left * s[i];
                out[2 * f + 1] += right * s[i];
            }
        }
        return out;
    }

private:
    const MusicRecipe& recipe_;
    std::vector<Chord> chords_;
    float beat_;
    std::vector<std::unique_ptr<Part>> parts_;
    bool failed_ = false;
};

void Melody(Arrangement& a, Part& part, const std::string& text,
            const std::function<ToneParams(float start, int midi, float seconds)>& voice) {
    const std::vector<TuneNote> tune = Tune(text);
    if (Beats(tune) != static_cast<float>(4 * a.bars())) {
        // A tune that ends early or runs over would leave a hole at the seam or double over the start.
        std::fprintf(stderr, "music: a tune of %.2f beats in a loop of %d\n",
                     static_cast<double>(Beats(tune)), 4 * a.bars());
        a.Fail();
        return;
    }
    for (const TuneNote& n : tune) {
        if (n.midi >= 0) part.synth.Tone(voice(a.At(n.beat), n.midi, a.At(n.beats)));
    }
}

// Eighth-note arpeggio over each bar's chord: root, third, fifth, octave and back.
void Arpeggio(Arrangement& a, Part& part, int low,
              const std::function<ToneParams(float, int, float)>& voice) {
    static const int order[8] = {0, 1, 2, 3, 2, 1, 3, 2};
    int n = 0;
    for (int bar = 0; bar < a.bars(); ++bar) {
        const Chord& c = a.ChordOf(bar);
        std::vector<int> tones = c.Tones();
        tones.resize(3);
        const int root = Near(c.root, low);
        for (int i = 0; i < 8; ++i) {
            const int k = order[i];
            const int midi = root + (k == 3 ? 12 : tones[static_cast<std::size_t>(k)]);
            const float accent = (i % 2 == 0 ? 1.0f : 0.75f) * Arrangement::Lilt(n++);
            part.synth.Tone(
                voice(a.At(4.0f * static_cast<float>(bar) + 0.5f * static_cast<float>(i)), midi, accent));
        }
    }
}

// Bass line: a pattern of (beat, chord tone: 0 root, 1 fifth, 2 octave, length in beats) each bar.
struct BassHit {
    float beat;
    int tone;
    float beats;
};
void BassLine(Arrangement& a, Part& part, int low, std::initializer_list<BassHit> pattern, float amplitude) {
    int n = 0;
    for (int bar = 0; bar < a.bars(); ++bar) {
        const int root = Near(a.ChordOf(bar).root, low);
        for (const BassHit& h : pattern) {
            const int midi = root + (h.tone == 1 ? 7 : h.tone == 2 ? 12 : 0);
            part.synth.Tone(Bass(a.At(4.0f * static_cast<float>(bar) + h.beat), midi, a.At(h.beats),
                                 amplitude * Arrangement::Lilt(n++)));
        }
    }
}

void Pads(Arrangement& a, Part& part, int low, float amplitude) {
    for (int bar = 0; bar < a.bars(); ++bar) {
        const Chord& c = a.ChordOf(bar);
        const int root = Near(c.root, low);
        for (int t : c.Tones())
            part.synth.Tone(Pad(a.At(4.0f * static_cast<float>(bar)), root + t, a.At(4.0f), amplitude));
    }
}

// Drum hits on beats of every bar.
void EveryBar(Arrangement& a, std::initializer_list<float> beats,
              const std::function<void(float, float)>& hit) {
    int n = 0;
    for (int bar = 0; bar < a.bars(); ++bar)
        for (float b : beats) hit(a.At(4.0f * static_cast<float>(bar) + b), Arrangement::Lilt(n++));
}

// ---------- the tracks ----------

void Menu(Arrangement& a) {
    Part& lead = a.AddPart(0.1f, 0.32f);
    Melody(a, lead,
           "E5/1 G5/1 C6/1.5 G5/.5   B5/1 D6/1 B5/1 G5/1   A5/1.5 C6/.5 E6/1 C6/1   A5/2 r/1 C6/.5 A5/.5 "
           "G5/1 E5/1 G5/1 C6/1      D6/1.5 B5/.5 G5/2     A5/1 C6/1 F6/1 E6/.5 D6/.5   D6/3 r/1 "
           "E6/1 D6/.5 C6/.5 A5/2    F5/1 A5/1 C6/2        E6/1 D6/.5 C6/.5 G5/2   B5/1 C6/.5 D6/.5 G5/2 "
           "A5/1 C6/1 A5/1 F5/1      G5/1 C6/1 E6/2        F6/1 E6/.5 D6/.5 A5/2   B5/1 D6/1 G5/1 r/1",
           [](float start, int midi, float seconds) { return Glock(start, midi, seconds, 0.5f); });
    Part& arp = a.AddPart(-0.35f, 0.2f);
    Arpeggio(a, arp, 55,
             [](float start, int midi, float accent) { return Marimba(start, midi, 0.5f * accent); });
    Part& bass = a.AddPart(0.0f, 0.42f);
    BassLine(a, bass, 41, {{0.0f, 0, 0.75f}, {1.5f, 2, 0.4f}, {2.0f, 1, 0.75f}, {3.5f, 0, 0.4f}}, 0.6f);
    Part& pad = a.AddPart(0.0f, 0.06f);
    Pads(a, pad, 60, 0.3f);
    Part& drums = a.AddPart(0.0f, 0.4f);
    EveryBar(a, {0.0f, 2.0f}, [&](float t, float v) { Kick(drums.synth, t, 0.55f * v); });
    Part& clap = a.AddPart(0.15f, 0.1f);
    EveryBar(a, {1.0f, 3.0f}, [&](float t, float v) { Clap(clap.synth, t, 0.6f * v); });
    Part& shaker = a.AddPart(0.4f, 0.09f);
    EveryBar(a, {0.5f, 1.5f, 2.5f, 3.5f}, [&](float t, float v) { Shaker(shaker.synth, t, 0.6f * v); });
}

void Meadow(Arrangement& a) {
    Part& lead = a.AddPart(0.12f, 0.3f);
    Melody(a, lead,
           "D5/1 G5/1 B5/1.5 A5/.5   F#5/1 A5/1 D6/2       E5/1 G5/1 B5/1 G5/1     E5/2 G5/1 E5/1 "
           "D5/.5 E5/.5 G5/1 B5/1 D6/1   C6/1 B5/.5 A5/.5 F#5/2   E5/1 G5/1 C6/1 B5/1   A5/3 r/1 "
           "B5/1 G5/1 E5/1 G5/1      C6/1.5 B5/.5 G5/2     B5/1 D6/1 B5/1 G5/1     A5/1 F#5/1 D5/2 "
           "E5/1 G5/1 C6/1 E6/1      D6/2 B5/2             C6/1 A5/1 E5/1 A5/1     F#5/1 A5/1 D5/1 r/1",
           [](float start, int midi, float seconds) { return Flute(start, midi, seconds, 0.5f); });
    // Ukulele chucks on the off-beats: the chord strummed downward in a few milliseconds.
    Part& uke = a.AddPart(-0.3f, 0.16f);
    int n = 0;
    for (int bar = 0; bar < a.bars(); ++bar) {
        const Chord& c = a.ChordOf(bar);
        const int root = Near(c.root, 57);
        for (float beat : {0.5f, 1.5f, 2.5f, 3.5f}) {
            const float v = Arrangement::Lilt(n++);
            int k = 0;
            for (int t : c.Tones())
                uke.synth.Tone(
                    Pluck(a.At(4.0f * static_cast<float>(bar) + beat) + 0.008f * static_cast<float>(k++),
                          root + t, 0.35f * v, 0.12f));
        }
    }
    Part& bass = a.AddPart(0.0f, 0.42f);
    BassLine(a, bass, 40, {{0.0f, 0, 0.9f}, {1.0f, 1, 0.45f}, {2.0f, 0, 0.9f}, {3.0f, 2, 0.45f}}, 0.6f);
    Part& drums = a.AddPart(0.0f, 0.36f);
    EveryBar(a, {0.0f, 2.0f}, [&](float t, float v) { Kick(drums.synth, t, 0.55f * v); });
    Part& hats = a.AddPart(0.35f, 0.08f);
    EveryBar(a, {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f},
             [&](float t, float v) { Hat(hats.synth, t, 0.6f * v); });
    Part& block = a.AddPart(-0.2f, 0.1f);
    EveryBar(a, {1.0f, 3.0f, 3.5f}, [&](float t, float v) { Woodblock(block.synth, t, 0.5f * v); });
}

void Desert(Arrangement& a) {
    Part& lead = a.AddPart(0.1f, 0.3f);
    Melody(
        a, lead,
        "D5/1 F5/.5 E5/.5 D5/1 A5/1   G5/1 E5/.5 F5/.5 G5/2   F5/1 D5/.5 F5/.5 Bb5/1 A5/1   A5/1 C#6/1 A5/1 "
        "E5/1 "
        "D6/1 C6/.5 A5/.5 F5/1 A5/1   G5/1 C6/1 E5/2   D5/.5 F5/.5 Bb5/1 A5/.5 G5/.5 F5/1   E5/1 C#5/1 A4/2 "
        "G5/1 Bb5/1 D6/1 Bb5/1   A5/1 F5/1 D5/2   F5/1 Bb5/1 A5/.5 G5/.5 F5/1   E5/1 G5/.5 F5/.5 E5/1 C#5/1",
        [](float start, int midi, float seconds) {
            ToneParams t = Flute(start, midi, seconds, 0.5f, 22.0f);
            t.vibratoHz = 5.8f;
            return t;
        });
    Part& oud = a.AddPart(-0.3f, 0.2f);
    Arpeggio(a, oud, 50,
             [](float start, int midi, float accent) { return Oud(start, midi, 0.45f * accent); });
    Part& bass = a.AddPart(0.0f, 0.4f);
    BassLine(a, bass, 38, {{0.0f, 0, 1.0f}, {2.5f, 0, 0.45f}, {3.0f, 1, 0.8f}}, 0.6f);
    Part& drum = a.AddPart(0.05f, 0.34f);
    EveryBar(a, {0.0f, 2.0f}, [&](float t, float v) { Dum(drum.synth, t, 0.6f * v); });
    Part& tek = a.AddPart(0.3f, 0.12f);
    EveryBar(a, {1.0f, 1.5f, 3.0f, 3.5f}, [&](float t, float v) { Tek(tek.synth, t, 0.55f * v); });
    Part& shaker = a.AddPart(-0.4f, 0.07f);
    EveryBar(a, {0.5f, 1.5f, 2.5f, 3.5f}, [&](float t, float v) { Shaker(shaker.synth, t, 0.6f * v); });
}

void Snow(Arrangement& a) {
    Part& lead = a.AddPart(0.1f, 0.32f);
    Melody(a, lead,
           "C#6/1 E6/1 A5/2   B5/1 G#5/1 E5/1 B5/1   A5/1.5 F#5/.5 C#6/2   D6/1 C#6/.5 B5/.5 A5/2 "
           "E5/1 A5/1 C#6/1 E6/1   D6/1 B5/1 G#5/2   F#5/1 A5/1 D6/1 F#6/1   E6/3 r/1 "
           "C#6/1 A5/.5 F#5/.5 A5/2   F#6/1 E6/.5 D6/.5 A5/2   D6/1 B5/1 F#5/1 B5/1   G#5/1 B5/1 E6/1 r/1",
           [](float start, int midi, float seconds) { return Glock(start, midi, seconds, 0.5f); });
    // A music box turning under the tune, an octave up.
    Part& box = a.AddPart(-0.35f, 0.13f);
    Arpeggio(a, box, 64,
             [](float start, int midi, float accent) { return Glock(start, midi, 0.4f, 0.4f * accent); });
    Part& pad = a.AddPart(0.0f, 0.09f);
    Pads(a, pad, 57, 0.3f);
    Part& bass = a.AddPart(0.0f, 0.4f);
    BassLine(a, bass, 40, {{0.0f, 0, 1.8f}, {2.0f, 1, 1.4f}, {3.5f, 0, 0.4f}}, 0.6f);
    Part& drums = a.AddPart(0.0f, 0.3f);
    EveryBar(a, {0.0f, 2.5f}, [&](float t, float v) { Kick(drums.synth, t, 0.5f * v); });
    Part& bells = a.AddPart(0.35f, 0.1f);
    EveryBar(a, {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f},
             [&](float t, float v) { SleighBells(bells.synth, t, 0.45f * v); });
}

const std::map<std::string, std::function<void(Arrangement&)>>& Builders() {
    static const std::map<std::string, std::function<void(Arrangement&)>> builders = {
        {"menu", Menu}, {"meadow", Meadow}, {"desert", Desert}, {"snow", Snow}};
    return builders;
}

const std::map<std::string, std::string>& Progressions() {
    static const std::map<std::string, std::string> chords = {
        {"menu", "C G Am F  C G F G  Am F C G  F C Dm G"},
        {"meadow", "G D Em C  G D C D  Em C G D  C G Am D"},
        {"desert", "Dm C Bb A  Dm C Bb A  Gm Dm Bb A"},
        {"snow", "A E F#m D  A E D E  F#m D Bm E"},
    };
    return chords;
}

}  // namespace

std::size_t MusicRecipe::Frames() const {
    return static_cast<std::size_t>(std::llround(Seconds() * MusicMastering::kRate));
}

const std::vector<MusicRecipe>& MusicSet() {
    static const std::vector<MusicRecipe> set = {
        {"menu", "bouncy glockenspiel and marimba in C for the menus", 120.0f, 16, {}},
        {"meadow", "whistled tune over ukulele chucks in G for the meadow", 128.0f, 16, {}},
        {"desert", "flute and oud over a goblet drum in D minor for the desert", 108.0f, 12, {}},
        {"snow", "celesta and music box with sleigh bells in A for the snow", 96.0f, 12, {}},
    };
    return set;
}

std::vector<float> RenderMusic(const MusicRecipe& recipe) {
    const auto builder = Builders().find(recipe.name);
    const auto chords = Progressions().find(recipe.name);
    assert(builder != Builders().end() && chords != Progressions().end() && "every loop has a builder");
    if (builder == Builders().end() || chords == Progressions().end()) return {};
    Arrangement arrangement(recipe, chords->second);
    builder->second(arrangement);
    std::vector<float> stereo = arrangement.Mix();
    MusicMastering::Finish(stereo, recipe.mastering);
    return stereo;
}

}  // namespace Zarno::Sounds
