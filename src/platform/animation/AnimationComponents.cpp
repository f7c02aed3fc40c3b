/*
 * Makes the clip-playing components known to the factory by calling the Register function of each.
 */
#include "platform/animation/AnimationComponents.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/ComponentFactory.h"

namespace Zarno {

void RegisterAnimationComponents(ComponentFactory& factory) {
    Animator::Register(factory);
    ClipPlayer::Register(factory);
}

}  // namespace Zarno
