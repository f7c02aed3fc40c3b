/*
 * Connects a component to the engine's audio system, which decodes the clips and owns the voices.
 * voice_ holds the id of the source's own clip, or 0 for none. The ids of one-shots are not kept,
 * so Stop, SetVolume and OnDisable cannot reach them.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/ComponentFactory.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Zarno {

AudioSystem* AudioSource::System() {
    AudioSystem* s = engine().GetSystem<AudioSystem>();
    // The flag limits the error to one line per source, however often it is used.
    if (s == nullptr && !missingSystemLogged_) {
        missingSystemLogged_ = true;
        Log::Error("AudioSource on '", object().Path(), "': the engine has no audio system; it stays silent");
    }
    return s;
}

void AudioSource::Play() {
    AudioSystem* s = System();
    if (s == nullptr) return;
    // The old voice is stopped before the clip is checked, so Play with an empty clip still
    // silences the source.
    s->Stop(voice_);
    voice_ = 0;
    if (clip.IsEmpty()) return;
    if (auto c = s->Clip(clip.path)) voice_ = s->Play(*c, std::clamp(volume, 0.0f, 1.0f), loop, false);
}

void AudioSource::Stop() {
    if (AudioSystem* s = System()) s->Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const {
    // Asks the engine directly because System() may set its logging flag and so cannot be called
    // from a const method.
    const AudioSystem* s = engine().GetSystem<AudioSystem>();
    return s != nullptr && s->IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const AssetRef& oneShot, float volumeScale) {
    if (oneShot.IsEmpty()) return;
    AudioSystem* s = System();
    if (s == nullptr) return;
    // Only the product is clamped: volume 0.8 with scale 1.5 gives 1.2 and plays at 1.
    if (auto c = s->Clip(oneShot.path))
        s->Play(*c, std::clamp(volume * volumeScale, 0.0f, 1.0f), false, true);
}

void AudioSource::PlayOneShotPath(const std::string& assetPath) {
    PlayOneShot(AssetRef{assetPath});
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    if (AudioSystem* s = System()) s->SetVolume(voice_, volume);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    if (voice_ != 0) Stop();
}

void AudioSource::Register(ComponentFactory& factory) {
    factory.Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Handler("Play", &AudioSource::Play)
        .Handler("Stop", &AudioSource::Stop)
        .Handler("PlayOneShot", &AudioSource::PlayOneShotPath)
        .Handler("SetVolume", &AudioSource::SetVolume);
}

}  // namespace Zarno
