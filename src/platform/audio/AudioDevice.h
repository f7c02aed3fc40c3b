#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace Zarno {

// A playing sound; 0 is none. Ids are never reused within a run.
using VoiceId = std::uint64_t;

// Where sounds go: the sound card through SDL_mixer, or nowhere (headless runs, machines without one).
// `now` is the run's unscaled time in seconds, which sound follows even while the game is paused.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* Name() const = 0;
    // Decodes a file into `clip` (path and name are already set). False with `error` when unusable.
    virtual bool Load(const std::filesystem::path& file, AudioClip& clip, std::string& error) = 0;
    // Starts a voice at `volume` (0..1); `paused` starts it held, to be heard when the pause lifts.
    // 0 when no voice is free.
    virtual VoiceId Start(const AudioClip& clip, float volume, bool loop, bool paused, double now) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice, double now) const = 0;
    // Holds or releases every voice and the music.
    virtual void SetPaused(bool paused, double now) = 0;

    // Music: one track at a time beside the voices, read from its file by the device while it plays,
    // looping without a gap. A track is opened by the function `MusicOpener` returns, which fills
    // `track.native` (and the duration when known) and touches nothing of the device, so it may run on
    // a worker thread and outlive the device.
    using Opener =
        std::function<bool(const std::filesystem::path& file, AudioClip& track, std::string& error)>;
    virtual Opener MusicOpener() const = 0;
    // Whether opening a track is slow enough to belong on a worker thread (a sound card's decoder
    // reading the stream's headers) rather than a quick read that keeps headless runs frame-exact.
    virtual bool OpensMusicInBackground() const = 0;
    // Starts `track` from its beginning at `volume` (0..1), in place of any track playing.
    virtual void StartMusic(const AudioClip& track, float volume, bool paused) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
    virtual bool MusicPlaying() const = 0;
};

}  // namespace Zarno
