/*
 * Registers the audio components with the factory, which here means AudioSource alone.
 */
#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentFactory.h"

namespace Zarno {

void RegisterAudioComponents(ComponentFactory& factory) {
    AudioSource::Register(factory);
}

}  // namespace Zarno
