#pragma once

#include <cstdint>
#include <filesystem>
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
    // Holds or releases every voice.
    virtual void SetPaused(bool paused, double now) = 0;
};

}  // namespace Zarno
