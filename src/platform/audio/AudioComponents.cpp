#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentFactory.h"

namespace Zarno {

void RegisterAudioComponents(ComponentFactory& factory) {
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
