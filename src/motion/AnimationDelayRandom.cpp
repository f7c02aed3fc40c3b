/*
 * Draws a delay at start, then leaves the waiting and playing to the shared PlayClipAfter routine.
 */
#include "motion/AnimationDelayRandom.h"

#include "motion/DelayedClip.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"

namespace Fendrik {

void AnimationDelayRandom::OnStart() {
    // The factor of 100 cancels out: limits of 1 and 2 draw from 100 to 200, and 150 gives 1.5
    // seconds. A timeDelay set beforehand is overwritten.
    timeDelay = engine().random().Range(timeMin * 100.0f, timeMax * 100.0f) / 100.0f;
    StartRoutine(PlayClipAfter(*this, timeDelay, animationName, false));
}

void AnimationDelayRandom::Register(Zarno::ComponentFactory& factory) {
    factory.Register<AnimationDelayRandom>("animationDelayRandom")
        .Field("timeDelay", &AnimationDelayRandom::timeDelay)
        .RuntimeState()
        .Field("animationName", &AnimationDelayRandom::animationName)
        .Field("timeMin", &AnimationDelayRandom::timeMin)
        .Field("timeMax", &AnimationDelayRandom::timeMax);
}

}  // namespace Fendrik
