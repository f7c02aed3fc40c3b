#include "platform/audio/WavFile.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace Zarno {
namespace {

std::uint32_t U32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

}  // namespace

bool WavFile::Read(const std::filesystem::path& file, WavFile& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot open";
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    auto fail = [&](const std::string& why) {
        error = file.string() + ": " + why;
        return false;
    };
    if (n < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
        return fail("not a RIFF WAVE file");
    }
    int format = 0;
    bool haveFormat = false;
    for (std::size_t pos = 12; pos + 8 <= n;) {
        const std::uint32_t size = U32(b + pos + 4);
        const std::size_t body = pos + 8;
        if (size > n - body) return fail("chunk runs past the end of the file");
        if (std::memcmp(b + pos, "fmt ", 4) == 0) {
            if (size < 16) return fail("short format chunk");
            format = U16(b + body);
            out.channels = U16(b + body + 2);
            out.sampleRate = static_cast<int>(U32(b + body + 4));
            out.bitsPerSample = U16(b + body + 14);
            if (format == 0xFFFE && size >= 26) format = U16(b + body + 24);  // extensible: the sub-format
            haveFormat = true;
        } else if (std::memcmp(b + pos, "data", 4) == 0) {
            if (!haveFormat) return fail("data before the format chunk");
            const int bits = out.bitsPerSample;
            const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool flt = format == 3 && bits == 32;
            if (!pcm && !flt) {
                return fail("unsupported encoding (format " + std::to_string(format) + ", " +
                            std::to_string(bits) + " bits)");
            }
            if (out.channels < 1 || out.sampleRate < 1) return fail("no channels or no sample rate");
            const std::size_t width = static_cast<std::size_t>(bits / 8);
            const std::size_t count = size / width;
            out.samples.resize(count);
            const unsigned char* p = b + body;
            for (std::size_t i = 0; i < count; ++i, p += width) {
                float v = 0.0f;
                if (flt) {
                    std::memcpy(&v, p, 4);
                } else if (bits == 8) {
                    v = (static_cast<int>(p[0]) - 128) / 128.0f;
                } else if (bits == 16) {
                    v = static_cast<std::int16_t>(U16(p)) / 32768.0f;
                } else if (bits == 24) {
                    const std::int32_t s =
                        static_cast<std::int32_t>((p[0] << 8) | (p[1] << 16) | (p[2] << 24)) >> 8;
                    v = static_cast<float>(s) / 8388608.0f;
                } else {
                    v = static_cast<float>(static_cast<std::int32_t>(U32(p))) / 2147483648.0f;
                }
                out.samples[i] = v;
            }
            return true;
        }
        pos = body + size + (size & 1);
    }
    return fail(haveFormat ? "no data chunk" : "no format chunk");
}

bool WavFile::WriteMono16(const std::filesystem::path& file, const std::vector<float>& samples,
                          int sampleRate, std::string& error) {
    std::string out;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.reserve(44 + dataBytes);
    out += "RIFF";
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    Put32(out, static_cast<std::uint32_t>(sampleRate * 2));
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (float s : samples) {
        const float c = std::fmax(-1.0f, std::fmin(1.0f, s));
        const long v = std::lround(c * 32767.0f);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!f) {
        error = file.string() + ": cannot write";
        return false;
    }
    return true;
}

}  // namespace Zarno
