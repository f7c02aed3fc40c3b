#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/MusicChannel.h"
#include "platform/core/EngineSystem.h"

namespace Zarno {

class Engine;

struct AudioSettings {
    std::filesystem::path assetRoot;  // clips are read from under it
    // Headless runs and tests: never touch a sound card.
    bool nullDevice = false;
    // How many played sounds the list keeps (oldest dropped first).
    std::size_t historyLimit = 1000;
    // Opens the sound card on a thread of its own, started at the end of the first frame (after the
    // window and the first picture are up), instead of in the constructor: probing the card takes the
    // better part of a tenth of a second. Until it is open the null device plays (and lists) sounds.
    bool openInBackground = false;
    MusicFades musicFades;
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
//
// Opened in the background (AudioSettings::openInBackground), the card takes over at the end of the
// frame in which it became ready: every clip decoded so far is decoded again for it, looping voices
// go on there (one-shots then playing are short and end), and the voice ids handed out stay valid:
// they are this system's own, never the device's.
class AudioSystem : public EngineSystem {
public:
    AudioSystem(Engine& engine, AudioSettings settings);
    ~AudioSystem() override;

    // The clip at an asset path, decoded once; nullptr (logged once per path) when unusable. A clip
    // still being preloaded is waited for.
    std::shared_ptr<const AudioClip> Clip(const std::string& assetPath);
    // Decodes clips on a thread of their own, so that their first use does not decode a file in the
    // middle of play; they are taken in at the end of the frame in which they are ready. Paths already
    // decoded or empty are skipped; a call while an earlier preload runs waits for that one first.
    void Preload(const std::vector<std::string>& assetPaths);
    // Whether a preload is still running.
    bool Preloading() const { return preloading_.valid(); }

    // Starts a clip. One-shots are dropped during the pause (0 is returned); the rest start held.
    VoiceId Play(const AudioClip& clip, float volume, bool loop, bool oneShot);
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    bool IsPlaying(VoiceId voice) const;

    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

    // The music channel: one looping track at a time, faded when it changes (MusicChannel). The global
    // pause holds it with the voices; a track asked for during the pause starts held.
    void PlayMusic(const std::string& assetPath) { music_.Play(assetPath, *device_); }
    void SetMusicVolume(float volume) { music_.SetVolume(volume); }
    void DuckMusic(float db, float holdSeconds, float releaseSeconds) {
        music_.Duck(db, holdSeconds, releaseSeconds);
    }
    MusicState Music() const { return music_.State(paused_); }
    // Whether a file is there under the asset root (a track chosen by name may not exist yet).
    bool AssetExists(const std::string& assetPath) const;

    const std::deque<PlayedSound>& PlayedSounds() const { return played_; }
    void ClearPlayedSounds() { played_.clear(); }
    // How many of the sounds still listed played `clip` (a file stem, "button").
    int PlayedCount(std::string_view clip) const;

    const char* DeviceName() const { return device_->Name(); }
    bool HasSoundCard() const;
    // Whether a background opening of the card is started and not yet over.
    bool DeviceOpening() const { return opening_.valid(); }
    // Waits for a background opening started earlier and puts the card (or the warning) in place.
    void WaitForDevice();

    // Starts the background opening after the first frame; puts the card in place once it is open.
    // Moves the music's fades on by the frame's unscaled time.
    void AudioUpdate(Engine& engine) override;

private:
    struct Voice {
        VoiceId device = 0;  // the device's id of the voice
        std::string clipPath;
        float volume = 1.0f;
        bool loop = false;
    };
    struct Decoded {
        std::shared_ptr<AudioClip> clip;  // nullptr when the file was unusable
        std::string path, error;
    };
    struct Opened {
        std::unique_ptr<AudioDevice> device;
        std::string error;
    };

    double Now() const;
    static Opened OpenCard();
    void StartOpening();
    // The card, or the warning when there is none, in place of the null device.
    void TakeOver(Opened opened);
    const Voice* FindVoice(VoiceId voice) const;
    // Decodes one clip on the current device (any thread: the devices' loads share no state).
    Decoded Decode(const std::string& assetPath) const;
    // Keeps a decoded clip, or logs why it is unusable.
    void Keep(Decoded decoded);
    // Waits for a running preload and keeps its clips.
    void TakePreloaded();

    Engine& engine_;
    AudioSettings settings_;
    std::unique_ptr<AudioDevice> device_;
    // After the device: its tracks are released before the device closes.
    MusicChannel music_;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId nextVoice_ = 1;
    std::deque<PlayedSound> played_;
    bool paused_ = false;
    bool openingStarted_ = false;
    std::future<Opened> opening_;
    // Last: a running preload uses the device and is waited for before anything else goes.
    std::vector<std::string> preloadPaths_;
    std::future<std::vector<Decoded>> preloading_;
};

}  // namespace Zarno
