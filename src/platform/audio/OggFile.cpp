#include "platform/audio/OggFile.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "platform/audio/SoundFileWriting.h"

namespace Zarno {
namespace {

constexpr std::size_t kPageHeader = 27;  // bytes before a page's segment table
constexpr unsigned char kEndOfStream = 0x04;

std::uint32_t Le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::int64_t Le64(const unsigned char* p) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(Le32(p)) |
                                     static_cast<std::uint64_t>(Le32(p + 4)) << 32);
}

// The page starting at `at` in `bytes`, when a whole one is there: its length, else 0.
std::size_t PageLength(const std::vector<unsigned char>& bytes, std::size_t at) {
    if (at + kPageHeader > bytes.size() || std::memcmp(&bytes[at], "OggS", 4) != 0 || bytes[at + 4] != 0)
        return 0;
    const std::size_t segments = bytes[at + 26];
    if (at + kPageHeader + segments > bytes.size()) return 0;
    std::size_t length = kPageHeader + segments;
    for (std::size_t i = 0; i < segments; ++i) length += bytes[at + kPageHeader + i];
    return at + length <= bytes.size() ? length : 0;
}

// A track's rate, channels and length straight from its pages: the Vorbis identification header on
// the first page and the granule position of the last page, which ends the stream at the end of the
// file. libsndfile sets up the whole decoder (the codebooks too) to tell the same, the better part of
// a millisecond per track. False when the file is not laid out that plainly: libsndfile then decides.
bool ReadPages(const std::filesystem::path& file, OggFile& out) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    constexpr std::streamoff kHead = 4096, kTail = 65536 + 4096;
    if (size < static_cast<std::streamoff>(kPageHeader)) return false;
    std::vector<unsigned char> head(static_cast<std::size_t>(std::min(size, kHead)));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size())))
        return false;
    const std::size_t first = PageLength(head, 0);
    if (first == 0 || (head[5] & 0x02) == 0) return false;  // the stream's first page opens it
    const std::size_t packet = kPageHeader + head[26];
    static constexpr std::array<unsigned char, 7> kIdentification = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    if (packet + 16 > first || !std::equal(kIdentification.begin(), kIdentification.end(), &head[packet]) ||
        Le32(&head[packet + 7]) != 0)
        return false;
    const int channels = head[packet + 11];
    const std::uint32_t rate = Le32(&head[packet + 12]);
    const std::uint32_t serial = Le32(&head[14]);

    // The last page is a few kilobytes long, at most 64 KiB: a short read first, the longest if need be.
    for (const std::streamoff tailLength : {std::streamoff{8192}, kTail}) {
        const std::streamoff tailStart = std::max<std::streamoff>(0, size - tailLength);
        std::vector<unsigned char> tail(static_cast<std::size_t>(size - tailStart));
        in.seekg(tailStart);
        if (!in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size())))
            return false;
        for (std::size_t at = tail.size() - kPageHeader + 1; at-- > 0;) {
            const std::size_t length = PageLength(tail, at);
            if (length == 0) continue;
            if (at + length != tail.size() || (tail[at + 5] & kEndOfStream) == 0 ||
                Le32(&tail[at + 14]) != serial)
                return false;
            const std::int64_t granule = Le64(&tail[at + 6]);
            if (channels <= 0 || rate == 0 || rate > 1000000 || granule < 0) return false;
            out.sampleRate = static_cast<int>(rate);
            out.channels = channels;
            out.frames = granule;
            return true;
        }
        if (tailStart == 0) break;
    }
    return false;
}

// libsndfile reads every format it knows; a music file must be Ogg Vorbis, whatever its name says.
bool Open(const std::filesystem::path& file, SNDFILE*& handle, SF_INFO& info, std::string& error) {
    info = SF_INFO{};
    handle = sf_open(file.c_str(), SFM_READ, &info);
    if (handle == nullptr) {
        error = file.string() + ": " + sf_strerror(nullptr);
        return false;
    }
    if ((info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_OGG ||
        (info.format & SF_FORMAT_SUBMASK) != SF_FORMAT_VORBIS) {
        error = file.string() + ": not an Ogg Vorbis stream";
        sf_close(handle);
        return false;
    }
    if (info.channels <= 0 || info.samplerate <= 0) {
        error = file.string() + ": no channels or no sample rate";
        sf_close(handle);
        return false;
    }
    // A stream cut short has no last page to tell its length: libsndfile then says "as long as can be",
    // which no buffer can hold.
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX) {
        error = file.string() + ": the stream's length is unknown (is it cut short?)";
        sf_close(handle);
        return false;
    }
    return true;
}

}  // namespace

bool OggFile::ReadInfo(const std::filesystem::path& file, OggFile& out, std::string& error) {
    out.samples.clear();
    if (ReadPages(file, out)) return true;
    SNDFILE* in = nullptr;
    SF_INFO info;
    if (!Open(file, in, info, error)) return false;
    sf_close(in);
    out.sampleRate = info.samplerate;
    out.channels = info.channels;
    out.frames = info.frames;
    return true;
}

bool OggFile::Read(const std::filesystem::path& file, OggFile& out, std::string& error) {
    SNDFILE* in = nullptr;
    SF_INFO info;
    if (!Open(file, in, info, error)) return false;
    out.sampleRate = info.samplerate;
    out.channels = info.channels;
    out.samples.assign(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels), 0.0f);
    const sf_count_t got = sf_readf_float(in, out.samples.data(), info.frames);
    sf_close(in);
    if (got != info.frames) {
        error = file.string() + ": stream ends early (" + std::to_string(got) + " of " +
                std::to_string(info.frames) + " frames)";
        return false;
    }
    out.frames = got;
    return true;
}

bool OggFile::WriteVorbis(const std::filesystem::path& file, const std::vector<float>& samples, int channels,
                          int sampleRate, double quality, std::string& error) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    return WriteSoundFile(
        file, info,
        [&](SNDFILE* out) {
            sf_command(out, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
            const auto frames = static_cast<sf_count_t>(samples.size() / static_cast<std::size_t>(channels));
            return sf_writef_float(out, samples.data(), frames) == frames;
        },
        error);
}

}  // namespace Zarno
