/*
 * Plays sounds through SDL_mixer and keeps a table of the voice id last started on each mixer
 * channel. Open has to succeed first: it starts SDL audio and the mixer and sizes that table, and
 * the destructor shuts them down again. Load puts a decoded chunk in the clip's native handle,
 * Start gives it to a free channel, and later calls find that channel through ChannelOf. Music
 * stays outside the table, as SDL_mixer has one separate music stream, but it obeys the same pause
 * flag.
 */
#include "platform/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace Zarno {

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // The message is read before the shutdown calls, which undo the steps already taken.
        error = std::string("SDL_mixer: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    Uint16 format = 0;
    // The mixer may settle on another rate or channel count than asked for, so Load computes
    // durations from what it reports.
    Mix_QuerySpec(&device->frequency_, &format, &device->deviceChannels_);
    device->bytesPerSample_ = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8);
    Mix_AllocateChannels(kChannels);
    device->owner_.assign(kChannels, 0);
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioDevice::Load(const std::filesystem::path& file, AudioClip& clip, std::string& error) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (chunk == nullptr) {
        error = file.string() + ": " + Mix_GetError();
        return false;
    }
    const double frameBytes = static_cast<double>(bytesPerSample_ * std::max(1, deviceChannels_));
    // With 16-bit stereo at 44100 Hz a frame is 4 bytes, so 176400 bytes last 176400 / 4 / 44100 =
    // 1 second.
    clip.duration = frequency_ > 0 ? static_cast<double>(chunk->alen) / frameBytes / frequency_ : 0.0;
    clip.native = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    return true;
}

// Id 0 marks an unused channel, so it is turned away before the search. A voice that ended by
// itself is still found until its channel is reused, which is why IsPlaying also asks the mixer.
int MixerAudioDevice::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    for (int ch = 0; ch < static_cast<int>(owner_.size()); ++ch) {
        if (owner_[ch] == voice) return ch;
    }
    return -1;
}

VoiceId MixerAudioDevice::Start(const AudioClip& clip, float volume, bool loop, bool paused, double) {
    auto* chunk = static_cast<Mix_Chunk*>(clip.native.get());
    if (chunk == nullptr) return 0;
    const int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= static_cast<int>(owner_.size())) {
        if (!fullLogged_) {
            fullLogged_ = true;
            Log::Warning("audio: all ", kChannels, " voices busy; \"", clip.name,
                         "\" and later overflows are dropped");
        }
        return 0;
    }
    // SetPaused acts on channels already running, so a voice started during the pause is held
    // here; the next resume releases it.
    if (paused || paused_) Mix_Pause(ch);
    // A channel keeps its volume from one sound to the next, so it is set at every start; 0.5
    // gives 64 of 128.
    Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    owner_[ch] = next_++;
    return owner_[ch];
}

void MixerAudioDevice::Stop(VoiceId voice) {
    const int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    owner_[ch] = 0;
}

void MixerAudioDevice::SetVolume(VoiceId voice, float volume) {
    const int ch = ChannelOf(voice);
    if (ch >= 0)
        Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool MixerAudioDevice::IsPlaying(VoiceId voice, double) const {
    const int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void MixerAudioDevice::SetPaused(bool paused, double) {
    paused_ = paused;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

namespace {

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

AudioDevice::Opener MixerAudioDevice::MusicOpener() const {
    // The opener captures nothing of the device, so it can run on a worker thread without touching
    // its members.
    return [](const std::filesystem::path& file, AudioClip& track, std::string& error) {
        // Mix_LoadMUS reads the stream's headers only; the samples are decoded on the mixer's own
        // thread while the track plays.
        Mix_Music* music = Mix_LoadMUS(file.string().c_str());
        if (music == nullptr) {
            error = file.string() + ": " + Mix_GetError();
            return false;
        }
        const double length = Mix_MusicDuration(music);
        track.duration = length > 0.0 ? length : 0.0;
        track.native =
            std::shared_ptr<void>(music, [](void* m) { Mix_FreeMusic(static_cast<Mix_Music*>(m)); });
        return true;
    };
}

void MixerAudioDevice::StartMusic(const AudioClip& track, float volume, bool paused) {
    auto* music = static_cast<Mix_Music*>(track.native.get());
    if (music == nullptr) return;
    // Set before playback so that the track does not begin at the previous track's level.
    Mix_VolumeMusic(MixerVolume(volume));
    if (Mix_PlayMusic(music, -1) != 0) {
        Log::Warning("audio: cannot play the music \"", track.name, "\": ", Mix_GetError());
        return;
    }
    if (paused || paused_) Mix_PauseMusic();
}

void MixerAudioDevice::SetMusicVolume(float volume) {
    Mix_VolumeMusic(MixerVolume(volume));
}

void MixerAudioDevice::StopMusic() {
    Mix_HaltMusic();
}

bool MixerAudioDevice::MusicPlaying() const {
    return Mix_PlayingMusic() != 0;
}

}  // namespace Zarno
