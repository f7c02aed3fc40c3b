#pragma once

#include <map>

#include "platform/audio/AudioDevice.h"

namespace Zarno {

// Plays nothing, but keeps time as a sound card would: a voice lasts its clip's duration of unpaused
// time (a looping one until stopped). WAV files are read in full, so broken ones fail as they would on
// the real device; other formats only need to exist and have a duration of 0.
class NullAudioDevice : public AudioDevice {
public:
    const char* Name() const override { return "null"; }
    bool Load(const std::filesystem::path& file, AudioClip& clip, std::string& error) override;
    VoiceId Start(const AudioClip& clip, float volume, bool loop, bool paused, double now) override;
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    void SetVolume(VoiceId, float) override {}
    bool IsPlaying(VoiceId voice, double now) const override;
    void SetPaused(bool paused, double now) override;
    // Tracks are Ogg Vorbis files whose headers are read (a broken one fails as on the card); a track
    // plays, silently, until it is stopped.
    Opener MusicOpener() const override;
    bool OpensMusicInBackground() const override { return false; }
    void StartMusic(const AudioClip&, float, bool) override { musicPlaying_ = true; }
    void SetMusicVolume(float) override {}
    void StopMusic() override { musicPlaying_ = false; }
    bool MusicPlaying() const override { return musicPlaying_; }

private:
    // Seconds of unpaused time since the device was made.
    double Audible(double now) const;

    struct Voice {
        double start = 0.0;  // audible time at start
        double duration = 0.0;
        bool loop = false;
    };
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    bool paused_ = false;
    double pausedSince_ = 0.0;
    double pausedTotal_ = 0.0;
    bool musicPlaying_ = false;
};

}  // namespace Zarno
