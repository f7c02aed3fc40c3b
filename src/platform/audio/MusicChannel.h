#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace Zarno {

// How the music moves: seconds of unscaled time.
struct MusicFades {
    float fadeOutSeconds = 0.4f;  // the old track, when another is asked for
    float fadeInSeconds = 0.8f;   // the new one, once the old is gone
    float duckAttackSeconds = 0.08f;
};

// What the music is doing, as the `music` console command reports it.
struct MusicState {
    std::string track;     // asset path asked for ("music/menu.ogg"); empty: silence
    std::string playing;   // asset path on the device (the old track while it fades out); empty: none
    bool loading = false;  // the asked-for track is being opened
    bool paused = false;   // held by the global pause (the game's sound switch)
    float fade = 0.0f;     // 0..1
    float duckDb = 0.0f;   // attenuation of a duck now, dB (0 or below)
    float volume = 0.0f;   // what the device plays at: volume × fade × duck, 0..1
    bool Ducked() const { return duckDb < -0.05f; }
};

// The run's one music track: asked for by asset path, opened ahead (on a worker thread where the
// device's opening is slow, so a scene switch never waits for it), faded out and in when the track
// changes, and ducked under loud moments. A track asked for again while it plays simply goes on.
// A track that cannot be opened is logged once and leaves silence.
class MusicChannel {
public:
    MusicChannel(std::filesystem::path assetRoot, MusicFades fades);
    ~MusicChannel();  // waits for openings under way (their results are dropped)
    MusicChannel(const MusicChannel&) = delete;
    MusicChannel& operator=(const MusicChannel&) = delete;

    void Play(const std::string& assetPath, AudioDevice& device);
    // The music's own volume under the fades and ducks, 0..1.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // Lowers the music by `db` within the attack time, holds it `holdSeconds`, then brings it back
    // over `releaseSeconds`. A duck during a duck keeps the deeper level and the later end.
    void Duck(float db, float holdSeconds, float releaseSeconds);
    // Advances fades and ducks by `dt` seconds and starts a track whose opening is done.
    void Update(AudioDevice& device, double dt, bool paused);
    // The sound card took over from `device`'s predecessor: the asked-for track is opened again for
    // it and fades in there.
    void DeviceChanged(AudioDevice& device);

    MusicState State(bool paused) const;

private:
    struct Opened {
        std::string path;
        std::shared_ptr<AudioClip> track;  // null when the opening failed
        std::string error;
        int generation = 0;
    };

    void Open(const std::string& assetPath, AudioDevice& device);
    void Take(Opened opened);
    float DeviceVolume() const;

    std::filesystem::path assetRoot_;
    MusicFades fades_;
    std::string wanted_;
    std::shared_ptr<AudioClip> current_;  // on the device
    std::shared_ptr<AudioClip> next_;     // opened, waiting for the current one to fade out
    std::future<Opened> opening_;
    std::vector<std::future<Opened>> abandoned_;  // openings of tracks no longer wanted
    int generation_ = 0;                          // of the device: openings for an earlier one are dropped
    std::set<std::string> failed_;                // logged once each
    float volume_ = 1.0f;
    float fade_ = 0.0f;
    float duckDb_ = 0.0f;
    float duckDepthDb_ = 0.0f;
    double duckHold_ = 0.0;
    float duckRelease_ = 1.0f;
    float sentVolume_ = -1.0f;
};

}  // namespace Zarno
