/*
 * At start, hands the delay and the clip to the shared PlayClipAfter routine, which does the
 * waiting and the playing.
 */
#include "motion/AnimationDelay.h"

#include "motion/DelayedClip.h"
#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void AnimationDelay::OnStart() {
    // The last argument turns on the delay's log line.
    StartRoutine(PlayClipAfter(*this, timeDelay, animationName, true));
}

void AnimationDelay::Register(Zarno::ComponentFactory& factory) {
    factory.Register<AnimationDelay>("animationDelay")
        .Field("timeDelay", &AnimationDelay::timeDelay)
        .Field("animationName", &AnimationDelay::animationName);
}

}  // namespace Fendrik
