#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Zarno {

// Ogg Vorbis files: the game's music. Reading decodes the whole file (tools and tests); `ReadInfo`
// only reads the headers, which is what the headless device needs to know a track's length.
class OggFile {
public:
    int sampleRate = 0;
    int channels = 0;
    long long frames = 0;        // sample frames, as the stream's last granule position tells
    std::vector<float> samples;  // interleaved, -1..1 (empty after ReadInfo)

    double Duration() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }

    // False with `error` (naming the file) on anything that is not a readable Ogg Vorbis stream.
    static bool Read(const std::filesystem::path& file, OggFile& out, std::string& error);
    static bool ReadInfo(const std::filesystem::path& file, OggFile& out, std::string& error);
    // Encodes interleaved samples at a Vorbis quality from 0 (smallest) to 1 (best).
    static bool WriteVorbis(const std::filesystem::path& file, const std::vector<float>& samples,
                            int channels, int sampleRate, double quality, std::string& error);
};

}  // namespace Zarno
