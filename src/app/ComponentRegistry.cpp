#include "app/ComponentRegistry.h"

#include "platform/animation/AnimationComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/core/ComponentFactory.h"

namespace Zarno {

void RegisterAllComponents(ComponentFactory& factory) {
    RegisterAnimationComponents(factory);
    RegisterAudioComponents(factory);
}

}  // namespace Zarno
