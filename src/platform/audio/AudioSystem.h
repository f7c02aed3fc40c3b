#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/core/EngineSystem.h"

namespace Zarno {

class Engine;

struct AudioSettings {
    std::filesystem::path assetRoot;  // clips are read from under it
    // Headless runs and tests: never touch a sound card.
    bool nullDevice = false;
    // How many played sounds the list keeps (oldest dropped first).
    std::size_t historyLimit = 1000;
};

// One sound that started, as the `sounds` console command reports it.
struct PlayedSound {
    std::string clip;   // file stem ("button")
    std::string path;   // asset path ("audio/button.wav")
    double time = 0.0;  // game time when it started, seconds
};

// The run's audio: the device, the clips by asset path, the global pause and the list of sounds played.
//
// The global pause (the game's sound switch) holds every voice. While it is on, one-shots are dropped
// (nobody asks to hear them later) and are not listed; a source's own clip started during the pause
// starts held and is heard from the moment the pause lifts. Whichever device plays, every sound that
// starts audibly is listed with its game time, so headless tests can see what the player would hear.
// When the sound card cannot be opened the null device takes over, with a warning.
class AudioSystem : public EngineSystem {
public:
    AudioSystem(Engine& engine, AudioSettings settings);
    ~AudioSystem() override;

    // The clip at an asset path, decoded once; nullptr (logged once per path) when unusable.
    std::shared_ptr<const AudioClip> Clip(const std::string& assetPath);

    // Starts a clip. One-shots are dropped during the pause (0 is returned); the rest start held.
    VoiceId Play(const AudioClip& clip, float volume, bool loop, bool oneShot);
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    bool IsPlaying(VoiceId voice) const;

    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

    const std::deque<PlayedSound>& PlayedSounds() const { return played_; }
    void ClearPlayedSounds() { played_.clear(); }

    const char* DeviceName() const { return device_->Name(); }
    bool HasSoundCard() const;

private:
    double Now() const;

    Engine& engine_;
    AudioSettings settings_;
    std::unique_ptr<AudioDevice> device_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    std::deque<PlayedSound> played_;
    bool paused_ = false;
};

}  // namespace Zarno
