#include "platform/audio/WavFile.h"

#include <SDL.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "platform/audio/SoundFileWriting.h"

namespace Zarno {
namespace {

// Sets an SDL hint for one load and puts the previous value back, so the window's mixer keeps SDL's
// defaults.
class ScopedHint {
public:
    ScopedHint(const char* name, const char* value) : name_(name) {
        if (const char* old = SDL_GetHint(name)) previous_ = old;
        SDL_SetHint(name, value);
    }
    ~ScopedHint() {
        if (previous_) {
            SDL_SetHint(name_, previous_->c_str());
        } else {
            SDL_ResetHint(name_);
        }
    }
    ScopedHint(const ScopedHint&) = delete;
    ScopedHint& operator=(const ScopedHint&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

// SDL's loader messages, by their opening words, in the terms the asset logs have always used; any
// other message is passed on as SDL wrote it.
std::string Reason(std::string_view sdl) {
    struct Entry {
        std::string_view prefix;
        std::string_view reason;
    };
    static constexpr std::array<Entry, 16> kReasons = {{
        {"Could not read RIFF", "not a RIFF WAVE file"},
        {"RIFF form type is not WAVE", "not a RIFF WAVE file"},
        {"Could not find RIFF or WAVE", "not a RIFF WAVE file"},
        {"Could not seek to WAVE chunk", "chunk runs past the end of the file"},
        {"Could not read data of WAVE", "chunk runs past the end of the file"},
        {"Could not seek data of WAVE", "chunk runs past the end of the file"},
        {"Unexpected end of WAVE file", "chunk runs past the end of the file"},
        {"Truncated data chunk", "data chunk ends inside a sample frame"},
        {"Invalid WAVE fmt chunk length", "short format chunk"},
        {"Missing wBitsPerSample", "short format chunk"},
        {"Extensible WAVE header too small", "short format chunk"},
        {"fmt chunk after data chunk", "data before the format chunk"},
        {"Missing fmt chunk", "no format chunk"},
        {"Missing data chunk", "no data chunk"},
        {"Invalid number of channels", "no channels or no sample rate"},
        {"Invalid sample rate", "no channels or no sample rate"},
    }};
    for (const Entry& e : kReasons) {
        if (sdl.starts_with(e.prefix)) return std::string(e.reason);
    }
    if (sdl.starts_with("Unknown WAVE format") || sdl.find("not supported") != std::string_view::npos) {
        return "unsupported encoding (" + std::string(sdl) + ")";
    }
    return std::string(sdl);
}

}  // namespace

bool WavFile::Read(const std::filesystem::path& file, WavFile& out, std::string& error) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = file.string() + ": cannot open";
        return false;
    }
    // From memory, not through SDL_RWFromFile: a file stream lets SDL seek past the end, and a chunk that
    // runs past the end would then read as a missing chunk instead.
    const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = file.string() + ": too large for a sound";
        return false;
    }
    SDL_RWops* in =
        bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (in == nullptr) {
        error = file.string() + ": not a RIFF WAVE file";
        return false;
    }
    // A data chunk that claims more bytes than the file holds is refused rather than cut short, and the
    // RIFF size field (often wrong in files from other tools) is not trusted: chunks run to the file's end.
    // SDL's hints belong to the whole process: games loading side by side (the automatic player's)
    // take turns, so that one load never runs under another's restored hints.
    static std::mutex hintsInUse;
    std::unique_lock<std::mutex> turn(hintsInUse);
    std::optional<ScopedHint> truncation(std::in_place, SDL_HINT_WAVE_TRUNCATION, "strict");
    std::optional<ScopedHint> riffSize(std::in_place, SDL_HINT_WAVE_RIFF_CHUNK_SIZE, "ignore");
    SDL_AudioSpec fileFormat{};
    Uint8* raw = nullptr;
    Uint32 length = 0;
    const bool loaded = SDL_LoadWAV_RW(in, 1, &fileFormat, &raw, &length) != nullptr;
    const std::string sdlError = loaded ? "" : SDL_GetError();
    riffSize.reset();
    truncation.reset();
    turn.unlock();
    if (!loaded) {
        error = file.string() + ": " + Reason(sdlError);
        return false;
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(raw, &SDL_FreeWAV);
    out.sampleRate = fileFormat.freq;
    out.channels = fileFormat.channels;
    out.bitsPerSample = SDL_AUDIO_BITSIZE(fileFormat.format);

    if (length == 0) {
        out.samples.clear();
        return true;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, fileFormat.format, fileFormat.channels, fileFormat.freq, AUDIO_F32SYS,
                          fileFormat.channels, fileFormat.freq) < 0) {
        error = file.string() + ": " + SDL_GetError();
        return false;
    }
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) *
                              static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(buffer.data(), raw, length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        error = file.string() + ": " + SDL_GetError();
        return false;
    }
    const std::size_t converted = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    out.samples.resize(converted / sizeof(float));
    std::memcpy(out.samples.data(), buffer.data(), out.samples.size() * sizeof(float));
    return true;
}

bool WavFile::WriteMono16(const std::filesystem::path& file, const std::vector<float>& samples,
                          int sampleRate, std::string& error) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // The steps are rounded here rather than by libsndfile (which rounds halves to even, in double), so
    // the sound set writes the same bytes it always has: full scale is ±32767 and a NaN counts as +1.
    std::vector<short> steps(samples.size());
    std::transform(samples.begin(), samples.end(), steps.begin(), [](float s) {
        return static_cast<short>(std::lround(std::fmax(-1.0f, std::fmin(1.0f, s)) * 32767.0f));
    });
    return WriteSoundFile(
        file, info,
        [&](SNDFILE* out) {
            const auto count = static_cast<sf_count_t>(steps.size());
            return sf_write_short(out, steps.data(), count) == count;
        },
        error);
}

}  // namespace Zarno
