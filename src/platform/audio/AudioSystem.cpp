#include "platform/audio/AudioSystem.h"

#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Zarno {

AudioSystem::AudioSystem(Engine& engine, AudioSettings settings)
    : engine_(engine), settings_(std::move(settings)) {
    if (!settings_.nullDevice) {
        std::string error;
        device_ = MixerAudioDevice::Open(error);
        if (!device_) Log::Warning("audio: no sound device (", error, "); sounds are listed but not heard");
    }
    if (!device_) device_ = std::make_unique<NullAudioDevice>();
}

AudioSystem::~AudioSystem() = default;

bool AudioSystem::HasSoundCard() const {
    return dynamic_cast<const NullAudioDevice*>(device_.get()) == nullptr;
}

double AudioSystem::Now() const {
    return engine_.time().UnscaledTime();
}

std::shared_ptr<const AudioClip> AudioSystem::Clip(const std::string& assetPath) {
    if (auto it = clips_.find(assetPath); it != clips_.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    if (assetPath.empty()) {
        Log::Error("audio: a clip with an empty asset path");
    } else {
        clip = std::make_shared<AudioClip>();
        clip->path = assetPath;
        clip->name = std::filesystem::path(assetPath).stem().string();
        std::string error;
        if (!device_->Load(settings_.assetRoot / assetPath, *clip, error)) {
            Log::Error("audio clip assets/", assetPath, ": ", error);
            clip.reset();
        }
    }
    clips_.emplace(assetPath, clip);
    return clip;
}

VoiceId AudioSystem::Play(const AudioClip& clip, float volume, bool loop, bool oneShot) {
    if (paused_ && oneShot) return 0;
    const VoiceId voice = device_->Start(clip, volume, loop, paused_, Now());
    if (voice != 0 && !paused_) {
        played_.push_back(PlayedSound{clip.name, clip.path, engine_.time().GameTime()});
        while (played_.size() > settings_.historyLimit) played_.pop_front();
    }
    return voice;
}

void AudioSystem::Stop(VoiceId voice) {
    if (voice != 0) device_->Stop(voice);
}

void AudioSystem::SetVolume(VoiceId voice, float volume) {
    if (voice != 0) device_->SetVolume(voice, volume);
}

bool AudioSystem::IsPlaying(VoiceId voice) const {
    return voice != 0 && device_->IsPlaying(voice, Now());
}

void AudioSystem::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    device_->SetPaused(paused, Now());
}

}  // namespace Zarno
