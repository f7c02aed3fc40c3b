#include "SoundSet.h"

#include <cassert>
#include <cmath>
#include <functional>
#include <map>

#include "Synth.h"

namespace Zarno::Sounds {
namespace {

using Build = std::function<void(Synth&)>;

// Soft bell: harmonic partials whose upper ones fade first.
ToneParams Bell(float start, float hz, float decay, float amplitude = 0.4f) {
    ToneParams t;
    t.start = start;
    t.hz = hz;
    t.duration = decay * 4.0f;
    t.partials = {{1.0f, 1.0f}, {2.0f, 0.28f}, {3.0f, 0.08f}, {4.01f, 0.04f}};
    t.amplitude = amplitude;
    t.attack = 0.004f;
    t.decay = decay;
    t.brightDecay = 0.8f;
    t.release = 0.05f;
    return t;
}

// Warm brass: many harmonics behind a cutoff that opens during the attack.
ToneParams Brass(float start, float hz, float duration, float amplitude = 0.3f) {
    ToneParams t;
    t.start = start;
    t.hz = hz;
    t.duration = duration;
    t.partials.clear();
    for (int k = 1; k <= 10; ++k) {
        const float kf = static_cast<float>(k);
        t.partials.push_back({kf, 1.0f / std::pow(kf, 1.15f), std::fmod(0.37f * kf * kf, 1.0f)});
    }
    t.amplitude = amplitude;
    t.attack = 0.02f;
    t.release = 0.07f;
    t.cutoff = [](float time) { return 900.0f + 2300.0f * (1.0f - std::exp(-time / 0.05f)); };
    return t;
}

// A small, round voice: harmonics coloured by two formants.
ToneParams Voice(float start, float hz, float toHz, float duration, float f1, float f2) {
    ToneParams t;
    t.start = start;
    t.hz = hz;
    t.glideToHz = toHz;
    t.glideTime = duration;
    t.duration = duration;
    t.partials.clear();
    for (int k = 1; k <= 12; ++k) t.partials.push_back({static_cast<float>(k), 1.0f / static_cast<float>(k)});
    t.formants = {{f1, 160.0f, 1.0f}, {f2, 260.0f, 0.6f}};
    t.amplitude = 0.35f;
    t.attack = 0.03f;
    t.release = 0.06f;
    t.vibratoHz = 7.0f;
    t.vibratoCents = 30.0f;
    return t;
}

NoiseParams Whoosh(float start, float duration, float fromHz, float toHz) {
    NoiseParams n;
    n.start = start;
    n.duration = duration;
    n.hz = fromHz;
    n.toHz = toHz;
    n.q = 1.4f;
    n.amplitude = 0.5f;
    n.attack = duration * 0.45f;
    n.decay = duration * 0.3f;
    n.release = duration * 0.3f;
    return n;
}

// A soft footfall or impact: a falling sine under a puff of low noise.
void Thud(Synth& s, float start, float hz, float amplitude) {
    ToneParams t;
    t.start = start;
    t.hz = hz;
    t.glideToHz = hz * 0.45f;
    t.glideTime = 0.07f;
    t.duration = 0.16f;
    t.attack = 0.001f;
    t.decay = 0.045f;
    t.amplitude = amplitude;
    s.Tone(t);
    NoiseParams n;
    n.start = start;
    n.duration = 0.05f;
    n.hz = 420.0f;
    n.q = 0.8f;
    n.amplitude = amplitude * 0.35f;
    n.decay = 0.012f;
    s.Noise(n);
}

// One star of the success dialog: a round bell on `note` with a quiet bell an octave up 40 ms later,
// so the three chimes of a 3-star win climb like a little arpeggio.
void StarChime(Synth& s, int note) {
    ToneParams main = Bell(0.0f, Synth::Note(note), 0.18f, 0.4f);
    main.detuneCents = 4.0f;
    s.Tone(main);
    ToneParams sparkle = Bell(0.04f, Synth::Note(note + 12), 0.08f, 0.14f);
    sparkle.partials = {{1.0f, 1.0f}, {2.0f, 0.1f}};
    s.Tone(sparkle);
}

const std::map<std::string, Build>& Builders() {
    static const std::map<std::string, Build> builders = {
        {"button",
         [](Synth& s) {
             // A bubble's pop: a quick upward blip, gone in a few hundredths of a second.
             ToneParams t;
             t.hz = 420.0f;
             t.glideToHz = 900.0f;
             t.glideTime = 0.035f;
             t.duration = 0.1f;
             t.partials = {{1.0f, 1.0f}, {2.0f, 0.12f}};
             t.attack = 0.003f;
             t.decay = 0.028f;
             s.Tone(t);
         }},
        {"warning",
         [](Synth& s) {
             // Two low wooden bonks, the second lower: "uh-uh".
             for (auto [start, hz] : {std::pair{0.0f, 196.0f}, std::pair{0.15f, 165.0f}}) {
                 ToneParams t;
                 t.start = start;
                 t.hz = hz;
                 t.glideToHz = hz * 0.9f;
                 t.glideTime = 0.12f;
                 t.duration = 0.3f;
                 t.partials = {{1.0f, 1.0f}, {2.0f, 0.3f}, {3.0f, 0.1f}};
                 t.fmRatio = 1.0f;
                 t.fmIndex = 1.1f;
                 t.fmDecay = 0.04f;
                 t.attack = 0.003f;
                 t.decay = 0.08f;
                 s.Tone(t);
             }
         }},
        {"success",
         [](Synth& s) {
             // Rising chime: C5 E5 G5 C6.
             const int notes[] = {72, 76, 79, 84};
             for (int i = 0; i < 4; ++i)
                 s.Tone(Bell(0.08f * static_cast<float>(i), Synth::Note(notes[i]), i == 3 ? 0.3f : 0.16f));
         }},
        {"start_game",
         [](Synth& s) {
             // A quick run up to a bright held chord.
             const int run[] = {67, 72, 76};
             for (int i = 0; i < 3; ++i)
                 s.Tone(Brass(0.06f * static_cast<float>(i), Synth::Note(run[i]), 0.09f, 0.22f));
             for (int n : {72, 76, 79, 84}) {
                 ToneParams t = Brass(0.18f, Synth::Note(n), 0.6f, 0.14f);
                 t.decay = 0.35f;
                 s.Tone(t);
             }
         }},
        {"win",
         [](Synth& s) {
             // Fanfare: G4 C5 E5 G5 … E5 G5, over a C major pad.
             const struct {
                 float start;
                 int note;
                 float length;
             } line[] = {{0.0f, 67, 0.12f}, {0.13f, 72, 0.12f}, {0.26f, 76, 0.12f},
                         {0.39f, 79, 0.3f}, {0.72f, 76, 0.12f}, {0.85f, 79, 0.75f}};
             for (const auto& n : line) {
                 ToneParams t = Brass(n.start, Synth::Note(n.note), n.length, 0.26f);
                 if (n.length > 0.5f) {
                     t.vibratoHz = 5.5f;
                     t.vibratoCents = 18.0f;
                     t.vibratoDelay = 0.2f;
                 }
                 s.Tone(t);
             }
             for (int n : {60, 64, 67}) {
                 ToneParams pad = Brass(0.39f, Synth::Note(n), 1.21f, 0.09f);
                 pad.attack = 0.08f;
                 pad.release = 0.3f;
                 s.Tone(pad);
             }
         }},
        {"lose",
         [](Synth& s) {
             // Muted trombone, "wah wah wah waaah": four falling notes, the mute opening on each.
             const int notes[] = {67, 66, 65, 64};
             for (int i = 0; i < 4; ++i) {
                 const bool last = i == 3;
                 ToneParams t =
                     Brass(0.34f * static_cast<float>(i), Synth::Note(notes[i]), last ? 1.0f : 0.3f, 0.3f);
                 t.attack = 0.03f;
                 t.decay = last ? 0.7f : 0.25f;
                 if (last) {
                     t.glideToHz = Synth::Note(62);
                     t.glideTime = 1.0f;
                     t.vibratoHz = 4.5f;
                     t.vibratoCents = 25.0f;
                     t.vibratoDelay = 0.3f;
                     t.cutoff = [](float time) {
                         return 900.0f + 500.0f * std::sin(2.0f * 3.14159265f * 2.2f * time);
                     };
                 } else {
                     t.cutoff = [](float time) {
                         return 350.0f + 1100.0f * (1.0f - std::exp(-time / 0.09f));
                     };
                 }
                 s.Tone(t);
             }
         }},
        {"coin",
         [](Synth& s) {
             // The bright two-note jingle: B5 then E6.
             s.Tone(Bell(0.0f, Synth::Note(83), 0.05f, 0.35f));
             s.Tone(Bell(0.075f, Synth::Note(88), 0.14f, 0.4f));
         }},
        {"gem",
         [](Synth& s) {
             // Glassy sparkle: a shimmering G major arpeggio with a faint bell overtone.
             const int notes[] = {79, 86, 91};
             for (int i = 0; i < 3; ++i) {
                 ToneParams t =
                     Bell(0.06f * static_cast<float>(i), Synth::Note(notes[i]), i == 2 ? 0.22f : 0.1f, 0.32f);
                 t.detuneCents = 6.0f;
                 t.fmRatio = 3.5f;
                 t.fmIndex = 0.35f;
                 t.fmDecay = 0.08f;
                 s.Tone(t);
             }
         }},
        {"unlock",
         [](Synth& s) {
             // A soft latch, then a chime that glides up: C5 → G5, C6.
             NoiseParams click;
             click.duration = 0.025f;
             click.hz = 1400.0f;
             click.q = 2.0f;
             click.amplitude = 0.5f;
             click.decay = 0.006f;
             s.Noise(click);
             Thud(s, 0.0f, 240.0f, 0.35f);
             ToneParams up = Bell(0.1f, Synth::Note(72), 0.16f, 0.35f);
             up.glideToHz = Synth::Note(79);
             up.glideTime = 0.08f;
             s.Tone(up);
             s.Tone(Bell(0.24f, Synth::Note(84), 0.26f, 0.35f));
         }},
        {"collect_coin",
         [](Synth& s) {
             // A quick, light blip of two notes: E6 A6.
             s.Tone(Bell(0.0f, Synth::Note(88), 0.03f, 0.3f));
             s.Tone(Bell(0.05f, Synth::Note(93), 0.08f, 0.3f));
         }},
        {"collect_star",
         [](Synth& s) {
             // Rising twinkle: C6 E6 G6 C7, each a small bell.
             const int notes[] = {84, 88, 91, 96};
             for (int i = 0; i < 4; ++i) {
                 ToneParams t = Bell(0.05f * static_cast<float>(i), Synth::Note(notes[i]),
                                     i == 3 ? 0.16f : 0.06f, 0.28f);
                 t.partials = {{1.0f, 1.0f}, {2.0f, 0.15f}};
                 s.Tone(t);
             }
         }},
        // The success dialog's stars, one chime each as it lands, a step higher every star (E6, G6,
        // C7): a bell with a faint octave sparkle just after it.
        {"star_chime_1", [](Synth& s) { StarChime(s, 88); }},
        {"star_chime_2", [](Synth& s) { StarChime(s, 91); }},
        {"star_chime_3", [](Synth& s) { StarChime(s, 96); }},
        {"ball_kick",
         [](Synth& s) {
             // Deep thump of a boot on a ball.
             ToneParams t;
             t.hz = 150.0f;
             t.glideToHz = 50.0f;
             t.glideTime = 0.09f;
             t.duration = 0.28f;
             t.partials = {{1.0f, 1.0f}, {2.0f, 0.2f}};
             t.attack = 0.001f;
             t.decay = 0.075f;
             s.Tone(t);
             NoiseParams n;
             n.duration = 0.04f;
             n.hz = 320.0f;
             n.q = 0.7f;
             n.amplitude = 0.3f;
             n.decay = 0.01f;
             s.Noise(n);
         }},
        {"freeze_crack",
         [](Synth& s) {
             // Ice giving way: a handful of muffled crackles over a short glassy ring.
             const float at[] = {0.0f, 0.021f, 0.034f, 0.062f, 0.1f, 0.14f};
             const float level[] = {0.6f, 0.35f, 0.45f, 0.3f, 0.25f, 0.15f};
             for (int i = 0; i < 6; ++i) {
                 NoiseParams n;
                 n.start = at[i];
                 n.duration = 0.02f;
                 n.hz = 2200.0f + 300.0f * static_cast<float>(i % 3);
                 n.q = 1.8f;
                 n.amplitude = level[i];
                 n.decay = 0.004f;
                 s.Noise(n);
             }
             ToneParams ring;
             ring.hz = 1700.0f;
             ring.duration = 0.4f;
             ring.partials = {{1.0f, 1.0f}, {2.32f, 0.4f}, {4.25f, 0.15f}};
             ring.amplitude = 0.12f;
             ring.attack = 0.002f;
             ring.decay = 0.09f;
             ring.brightDecay = 1.0f;
             s.Tone(ring);
             Thud(s, 0.0f, 130.0f, 0.3f);
         }},
        {"monster_idle",
         [](Synth& s) {
             // A contented little "hm-mm".
             s.Tone(Voice(0.0f, 220.0f, 250.0f, 0.18f, 500.0f, 950.0f));
             s.Tone(Voice(0.2f, 250.0f, 200.0f, 0.24f, 500.0f, 950.0f));
         }},
        {"monster_run",
         [](Synth& s) {
             // Four quick padded footfalls.
             for (int i = 0; i < 4; ++i)
                 Thud(s, 0.12f * static_cast<float>(i), i % 2 == 0 ? 115.0f : 100.0f, 0.5f);
         }},
        {"monster_attack_a",
         [](Synth& s) {
             // A quick swing up and a "hup!".
             s.Noise(Whoosh(0.0f, 0.22f, 350.0f, 1600.0f));
             s.Tone(Voice(0.06f, 190.0f, 230.0f, 0.12f, 650.0f, 1100.0f));
         }},
        {"monster_attack_b",
         [](Synth& s) {
             // A longer swing down and a "hah!".
             s.Noise(Whoosh(0.0f, 0.3f, 1500.0f, 380.0f));
             s.Tone(Voice(0.08f, 230.0f, 170.0f, 0.16f, 750.0f, 1250.0f));
         }},
        {"monster_attack_c",
         [](Synth& s) {
             // Two swings and a heavy landing.
             s.Noise(Whoosh(0.0f, 0.14f, 400.0f, 1400.0f));
             s.Noise(Whoosh(0.14f, 0.14f, 1400.0f, 400.0f));
             Thud(s, 0.3f, 110.0f, 0.7f);
             s.Tone(Voice(0.26f, 180.0f, 140.0f, 0.14f, 600.0f, 1000.0f));
         }},
        {"monster_shoot",
         [](Synth& s) {
             // A round "poomf": a falling tone with a puff of air.
             ToneParams t;
             t.hz = 650.0f;
             t.glideToHz = 200.0f;
             t.glideTime = 0.12f;
             t.duration = 0.25f;
             t.partials = {{1.0f, 1.0f}, {2.0f, 0.15f}};
             t.fmRatio = 2.0f;
             t.fmIndex = 0.9f;
             t.fmDecay = 0.03f;
             t.attack = 0.004f;
             t.decay = 0.07f;
             s.Tone(t);
             NoiseParams n;
             n.duration = 0.12f;
             n.hz = 900.0f;
             n.toHz = 400.0f;
             n.q = 0.9f;
             n.amplitude = 0.35f;
             n.attack = 0.005f;
             n.decay = 0.035f;
             s.Noise(n);
         }},
        {"monster_distract",
         [](Synth& s) {
             // A puzzled "huh?" whose pitch rises like a question, and a small "hm?".
             s.Tone(Voice(0.0f, 200.0f, 330.0f, 0.3f, 700.0f, 1200.0f));
             s.Tone(Voice(0.36f, 280.0f, 360.0f, 0.14f, 450.0f, 900.0f));
         }},
        {"obstacle_bonk",
         [](Synth& s) {
             // A padded toy post taking a hit: one round, hollow wooden knock that sags a little, over
             // a soft thud.
             ToneParams t;
             t.hz = 247.0f;
             t.glideToHz = 208.0f;
             t.glideTime = 0.1f;
             t.duration = 0.26f;
             t.partials = {{1.0f, 1.0f}, {2.0f, 0.22f}, {2.76f, 0.1f}};
             t.fmRatio = 1.5f;
             t.fmIndex = 0.9f;
             t.fmDecay = 0.025f;
             t.attack = 0.002f;
             t.decay = 0.06f;
             s.Tone(t);
             Thud(s, 0.0f, 140.0f, 0.4f);
         }},
        {"monster_poof",
         [](Synth& s) {
             // A soft "pwoof" where a monster vanishes: a puff of air and a little falling boop.
             NoiseParams n = Whoosh(0.0f, 0.3f, 1400.0f, 300.0f);
             n.q = 0.8f;
             n.attack = 0.02f;
             n.decay = 0.1f;
             n.release = 0.12f;
             s.Noise(n);
             ToneParams t = Bell(0.02f, 520.0f, 0.08f, 0.3f);
             t.glideToHz = 260.0f;
             t.glideTime = 0.12f;
             s.Tone(t);
         }},
    };
    return builders;
}

MasteringSettings Muffled() {
    MasteringSettings m;
    m.lowpassHz = 6000.0f;
    return m;
}

std::uint32_t Seed(const std::string& name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

}  // namespace

const std::vector<SoundRecipe>& SoundSet() {
    static const std::vector<SoundRecipe> set = {
        {"button", "soft pop of a button", 0.12f, {}},
        {"warning", "low bonk of a refusal", 0.5f, {}},
        {"success", "rising chime of a claimed reward", 0.9f, {}},
        {"start_game", "bright run up to a chord", 0.85f, {}},
        {"win", "fanfare of a won level", 1.7f, {}},
        {"lose", "descending wah of a lost level", 2.1f, {}},
        {"coin", "two-note jingle of coins granted", 0.55f, {}},
        {"gem", "glassy sparkle of gems granted", 0.75f, {}},
        {"unlock", "latch and rising chime of a theme unlocked", 0.7f, {}},
        {"collect_coin", "light blip of a coin picked up", 0.3f, {}},
        {"collect_star", "rising twinkle of a star picked up", 0.55f, {}},
        {"star_chime_1", "first star landing on the success dialog", 0.7f, {}},
        {"star_chime_2", "second star, a step higher", 0.7f, {}},
        {"star_chime_3", "third star, higher again", 0.7f, {}},
        {"ball_kick", "deep thump of a kick", 0.3f, {}},
        {"freeze_crack", "ice cracking on the ball", 0.45f, Muffled()},
        {"monster_idle", "a monster's contented hum", 0.5f, {}},
        {"monster_run", "a monster's footfalls", 0.52f, Muffled()},
        {"monster_attack_a", "quick swing and hup", 0.3f, Muffled()},
        {"monster_attack_b", "long swing and hah", 0.36f, Muffled()},
        {"monster_attack_c", "double swing and landing", 0.5f, Muffled()},
        {"monster_shoot", "round poomf of a shot", 0.3f, {}},
        {"monster_distract", "puzzled huh?", 0.56f, {}},
        {"obstacle_bonk", "warm bonk of a toy post hit by the ball", 0.3f, Muffled()},
        {"monster_poof", "soft pwoof of a monster vanishing", 0.45f, Muffled()},
    };
    return set;
}

std::vector<float> Render(const SoundRecipe& recipe) {
    Synth synth(recipe.seconds, Seed(recipe.name));
    const auto it = Builders().find(recipe.name);
    assert(it != Builders().end() && "every sound of the set has a builder");
    if (it == Builders().end()) return {};
    it->second(synth);
    std::vector<float> samples = std::move(synth.samples());
    Mastering::Finish(samples, recipe.mastering);
    return samples;
}

}  // namespace Zarno::Sounds
