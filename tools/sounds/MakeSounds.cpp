// zarno_make_sounds: synthesises the game's sound set.
//   zarno_make_sounds OUT_DIR        writes OUT_DIR/<name>.wav (16-bit mono, 44.1 kHz) and prints levels
//   zarno_make_sounds --check DIR    renders the set and compares it with the files in DIR
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "SoundSet.h"
#include "platform/audio/WavFile.h"

using namespace Zarno;
using namespace Zarno::Sounds;

namespace {

// 16-bit steps by which a committed file may differ from a fresh render (floating-point differences
// between machines).
constexpr float kTolerance = 2.5f / 32767.0f;

// Returns the process's exit code: 0 when the files match, 1 otherwise. A file that is unreadable
// or differs is counted and the loop goes on, so one run lists all the problems.
int Check(const std::filesystem::path& dir) {
    int problems = 0;
    for (const SoundRecipe& r : SoundSet()) {
        const std::vector<float> fresh = Render(r);
        WavFile wav;
        std::string error;
        const std::filesystem::path file = dir / (r.name + ".wav");
        if (!WavFile::Read(file, wav, error)) {
            std::printf("%s: %s\n", r.name.c_str(), error.c_str());
            ++problems;
            continue;
        }
        // A length mismatch starts at 1.0, far above kTolerance (about 0.00008), so it fails even
        // when the samples both sides share are equal.
        float worst = wav.samples.size() == fresh.size() ? 0.0f : 1.0f;
        for (std::size_t i = 0; i < fresh.size() && i < wav.samples.size(); ++i) {
            worst = std::fmax(worst, std::fabs(wav.samples[i] - fresh[i]));
        }
        // The format counts as well: the same samples at another rate would play at another pitch.
        // Such a file is reported with whatever sample difference was found, which may be zero.
        if (worst > kTolerance || wav.sampleRate != 44100 || wav.channels != 1 || wav.bitsPerSample != 16) {
            std::printf(
                "%s: differs from a fresh render (largest difference %.5f); rerun scripts/make-sounds\n",
                r.name.c_str(), worst);
            ++problems;
        }
    }
    std::printf("%s: %zu sounds checked\n", problems == 0 ? "ok" : "FAILED", SoundSet().size());
    return problems == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--check") == 0) return Check(argv[2]);
    // A lone argument with a leading dash is taken for an option, not a directory, so "--check"
    // without DIR prints the usage. Testing argc first keeps argv[1] from being examined when it
    // is absent.
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: %s OUT_DIR | --check DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    std::printf("%-18s %6s %9s %9s %11s  %s\n", "file", "sec", "peak dB", "rms dB", "loudest dB", "sound");
    for (const SoundRecipe& r : SoundSet()) {
        const std::vector<float> samples = Render(r);
        std::string error;
        // Unlike Check, this stops at the first failure; files already written stay in place.
        if (!WavFile::WriteMono16(out / (r.name + ".wav"), samples, Mastering::kRate, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        // Measured on the float samples in memory, not on the 16-bit file.
        const Loudness l = Mastering::Measure(samples);
        std::printf("%-18s %6.2f %9.2f %9.2f %11.2f  %s\n", (r.name + ".wav").c_str(),
                    static_cast<double>(samples.size()) / Mastering::kRate, l.peakDb, l.rmsDb, l.shortTermDb,
                    r.description.c_str());
    }
    return 0;
}
