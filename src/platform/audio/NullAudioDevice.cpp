/*
 * Simulates playback by time alone. Start stamps a voice with the audible time, a clock that stops
 * during pauses, and IsPlaying compares that stamp plus the clip's duration with the clock now.
 * Callers supply the game time, so results depend on the times passed in.
 */
#include "platform/audio/NullAudioDevice.h"

#include <fstream>

#include "platform/audio/OggFile.h"
#include "platform/audio/WavFile.h"

namespace Zarno {

bool NullAudioDevice::Load(const std::filesystem::path& file, AudioClip& clip, std::string& error) {
    if (file.extension() == ".wav") {
        WavFile wav;
        if (!WavFile::Read(file, wav, error)) return false;
        clip.duration = wav.Duration();
        return true;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot open";
        return false;
    }
    // With duration 0 a voice that does not loop counts as finished at once.
    clip.duration = 0.0;
    return true;
}

AudioDevice::Opener NullAudioDevice::MusicOpener() const {
    return [](const std::filesystem::path& file, AudioClip& track, std::string& error) {
        OggFile ogg;
        if (!OggFile::ReadInfo(file, ogg, error)) return false;
        track.duration = ogg.Duration();
        return true;
    };
}

double NullAudioDevice::Audible(double now) const {
    // Paused at 10 with 2 s of earlier pauses, the result at 13 is 13 - 2 - 3 = 8, the same as at
    // 10.
    return now - pausedTotal_ - (paused_ ? now - pausedSince_ : 0.0);
}

VoiceId NullAudioDevice::Start(const AudioClip& clip, float, bool loop, bool paused, double now) {
    (void)paused;  // a voice started during the pause waits with the others: audible time stands still
    // Finished voices are dropped here rather than every frame.
    std::erase_if(voices_, [&](const auto& entry) { return !IsPlaying(entry.first, now); });
    const VoiceId id = next_++;
    voices_[id] = Voice{Audible(now), clip.duration, loop};
    return id;
}

bool NullAudioDevice::IsPlaying(VoiceId voice, double now) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    return it->second.loop || Audible(now) < it->second.start + it->second.duration;
}

void NullAudioDevice::SetPaused(bool paused, double now) {
    // A repeated pause must not move pausedSince_, or the time already paused would be lost.
    if (paused == paused_) return;
    if (paused) {
        pausedSince_ = now;
    } else {
        pausedTotal_ += now - pausedSince_;
    }
    paused_ = paused;
}

}  // namespace Zarno
