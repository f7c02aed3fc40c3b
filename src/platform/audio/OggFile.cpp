#include "platform/audio/OggFile.h"

#include <sndfile.h>

namespace Zarno {
namespace {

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
    return true;
}

}  // namespace

bool OggFile::ReadInfo(const std::filesystem::path& file, OggFile& out, std::string& error) {
    SNDFILE* in = nullptr;
    SF_INFO info;
    if (!Open(file, in, info, error)) return false;
    out.sampleRate = info.samplerate;
    out.channels = info.channels;
    out.frames = info.frames;
    out.samples.clear();
    sf_close(in);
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
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (out == nullptr) {
        error = file.string() + ": cannot write (" + sf_strerror(nullptr) + ")";
        return false;
    }
    sf_command(out, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    const auto frames = static_cast<sf_count_t>(samples.size() / static_cast<std::size_t>(channels));
    const bool written = sf_writef_float(out, samples.data(), frames) == frames;
    const std::string reason = sf_strerror(out);
    if (sf_close(out) != 0 || !written) {
        error = file.string() + ": cannot write (" + reason + ")";
        return false;
    }
    return true;
}

}  // namespace Zarno
