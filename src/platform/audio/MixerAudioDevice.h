#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace Zarno {

// The sound card through SDL_mixer: clips are decoded once into the device's format (WAV, OGG and the
// other formats SDL_mixer reads), voices are mixer channels.
class MixerAudioDevice : public AudioDevice {
public:
    static constexpr int kChannels = 32;

    // Opens the default device; nullptr with `error` when there is none (no sound card, no server).
    static std::unique_ptr<MixerAudioDevice> Open(std::string& error);
    ~MixerAudioDevice() override;

    const char* Name() const override { return "sdl-mixer"; }
    bool Load(const std::filesystem::path& file, AudioClip& clip, std::string& error) override;
    VoiceId Start(const AudioClip& clip, float volume, bool loop, bool paused, double now) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice, double now) const override;
    void SetPaused(bool paused, double now) override;
    // Tracks are SDL_mixer music streams (Ogg Vorbis and the other formats it streams).
    Opener MusicOpener() const override;
    bool OpensMusicInBackground() const override { return true; }
    void StartMusic(const AudioClip& track, float volume, bool paused) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;
    bool MusicPlaying() const override;

private:
    MixerAudioDevice() = default;
    // The channel a voice still owns, or -1.
    int ChannelOf(VoiceId voice) const;

    int frequency_ = 0;
    int deviceChannels_ = 0;
    int bytesPerSample_ = 2;
    std::vector<VoiceId> owner_;  // voice on each mixer channel
    VoiceId next_ = 1;
    bool paused_ = false;
    bool fullLogged_ = false;
};

}  // namespace Zarno
