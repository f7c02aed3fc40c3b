#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Zarno {

// WAV files as the headless device and the sound tools see them. Reads what SDL's own loader reads
// (8-, 16-, 24- and 32-bit integer PCM, 32-bit float, and the ADPCM and A-law/µ-law forms SDL_mixer
// plays in the window); writes 16-bit mono.
class WavFile {
public:
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;       // bits of each sample as decoded: 8, 16 or 32 (24-bit files decode to 32)
    std::vector<float> samples;  // interleaved, -1..1

    double Duration() const {
        return sampleRate > 0 && channels > 0 ? static_cast<double>(samples.size()) / channels / sampleRate
                                              : 0.0;
    }

    // False with `error` (naming the file) on anything that is not a readable WAV. Not to be called from
    // two threads at once: SDL's loader reads its strictness from process-wide hints.
    static bool Read(const std::filesystem::path& file, WavFile& out, std::string& error);
    // Writes mono samples as 16-bit PCM, rounding to the nearest step and clamping to full scale.
    static bool WriteMono16(const std::filesystem::path& file, const std::vector<float>& samples,
                            int sampleRate, std::string& error);
};

}  // namespace Zarno
