// zarno_make_music: synthesises the game's music loops.
//   zarno_make_music OUT_DIR         writes OUT_DIR/<name>.ogg (Ogg Vorbis, stereo, 44.1 kHz) and prints
//   levels zarno_make_music --check DIR     renders the loops and compares them with the files in DIR
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "MusicSet.h"
#include "platform/audio/OggFile.h"

using namespace Zarno;
using namespace Zarno::Sounds;

namespace {

// Vorbis quality (libsndfile's 0..1 scale): soft synthesised music loses nothing a phone speaker
// plays at the bottom of the scale, and a loop takes about 5 kB a second.
constexpr double kQuality = 0.0;

void Print(const char* file, const LoopLevels& l, double seconds, double kib, const char* what) {
    std::printf("%-12s %6.2f %8.2f %8.2f %9.2f %9.4f %9.4f %9.4f %7.0f  %s\n", file, seconds,
                static_cast<double>(l.peakDb), static_cast<double>(l.rmsDb),
                static_cast<double>(l.shortTermDb), static_cast<double>(l.seamStep),
                static_cast<double>(l.typicalStep), static_cast<double>(l.largestStep), kib, what);
}

void Header() {
    std::printf("%-12s %6s %8s %8s %9s %9s %9s %9s %7s  %s\n", "file", "sec", "peak dB", "rms dB", "loud dB",
                "seam", "step rms", "step max", "KiB", "loop");
}

// The committed files decode to what a fresh render makes: the same length (the loop's seam is where
// it was made) and the same music, within what the codec leaves out.
int Check(const std::filesystem::path& dir) {
    int problems = 0;
    Header();
    for (const MusicRecipe& r : MusicSet()) {
        const std::vector<float> fresh = RenderMusic(r);
        const std::filesystem::path file = dir / (r.name + ".ogg");
        OggFile ogg;
        std::string error;
        if (!OggFile::Read(file, ogg, error)) {
            std::printf("%s: %s\n", r.name.c_str(), error.c_str());
            ++problems;
            continue;
        }
        double signal = 0.0;
        double noise = 0.0;
        for (std::size_t i = 0; i < fresh.size() && i < ogg.samples.size(); ++i) {
            signal += static_cast<double>(fresh[i]) * fresh[i];
            const double d = static_cast<double>(fresh[i]) - ogg.samples[i];
            noise += d * d;
        }
        const double snr = 10.0 * std::log10(signal / std::max(noise, 1e-12));
        Print((r.name + ".ogg").c_str(), MusicMastering::Measure(ogg.samples), ogg.Duration(),
              static_cast<double>(std::filesystem::file_size(file)) / 1024.0, r.description.c_str());
        if (ogg.samples.size() != fresh.size() || ogg.channels != 2 ||
            ogg.sampleRate != MusicMastering::kRate || snr < 12.0) {
            std::printf(
                "%s: differs from a fresh render (signal to difference %.1f dB); rerun scripts/make-sounds\n",
                r.name.c_str(), snr);
            ++problems;
        }
    }
    std::printf("%s: %zu loops checked\n", problems == 0 ? "ok" : "FAILED", MusicSet().size());
    return problems == 0 ? 0 : 1;
}

// The encoder gives every stream a random serial number, so the same music never makes the same bytes
// twice: a file is replaced only when its decoded samples change, which keeps unchanged loops out of
// the commits.
bool WriteIfChanged(const std::filesystem::path& file, const std::vector<float>& stereo, std::string& error) {
    std::filesystem::path fresh = file;
    fresh += ".new";
    if (!OggFile::WriteVorbis(fresh, stereo, 2, MusicMastering::kRate, kQuality, error)) return false;
    OggFile before;
    OggFile after;
    std::string ignored;
    std::error_code ec;
    if (OggFile::Read(file, before, ignored) && OggFile::Read(fresh, after, error) &&
        before.samples == after.samples && before.channels == after.channels) {
        std::filesystem::remove(fresh, ec);
        return true;
    }
    std::filesystem::rename(fresh, file, ec);
    if (ec) error = file.string() + ": cannot replace (" + ec.message() + ")";
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--check") == 0) return Check(argv[2]);
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: %s OUT_DIR | --check DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    Header();
    for (const MusicRecipe& r : MusicSet()) {
        const std::vector<float> stereo = RenderMusic(r);
        if (stereo.empty()) {
            std::fprintf(stderr, "%s: the loop does not fit its bars\n", r.name.c_str());
            return 1;
        }
        const std::filesystem::path file = out / (r.name + ".ogg");
        std::string error;
        if (!WriteIfChanged(file, stereo, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        Print((r.name + ".ogg").c_str(), MusicMastering::Measure(stereo), r.Seconds(),
              static_cast<double>(std::filesystem::file_size(file)) / 1024.0, r.description.c_str());
    }
    return 0;
}
