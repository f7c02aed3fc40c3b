#include "platform/animation/AnimationComponents.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/ComponentFactory.h"

namespace Zarno {

void RegisterAnimationComponents(ComponentFactory& factory) {
    factory.Register<Animator>("Animator")
        .Field("controller", &Animator::controller)
        .Field("parameter", &Animator::parameter)
        .Field("values", &Animator::values)
        .Field("clips", &Animator::clips)
        .Field("defaultValue", &Animator::defaultValue)
        .Field("crossFade", &Animator::crossFade)
        .Field("speed", &Animator::speed)
        .Field("unscaledTime", &Animator::unscaledTime)
        .Handler("SetParameter", &Animator::SetParameter);
    factory.Register<ClipPlayer>("ClipPlayer")
        .Field("clips", &ClipPlayer::clips)
        .Field("defaultClip", &ClipPlayer::defaultClip)
        .Field("playOnEnable", &ClipPlayer::playOnEnable)
        .Field("speed", &ClipPlayer::speed)
        .Field("unscaledTime", &ClipPlayer::unscaledTime)
        .Handler("Play", &ClipPlayer::Play)
        .Handler("Stop", &ClipPlayer::Stop);
}

}  // namespace Zarno
