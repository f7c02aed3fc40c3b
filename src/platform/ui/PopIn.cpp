/*
 * Plays a scale animation that restarts on every enable: OnEnable resets the clock and OnFrame
 * advances it, both taking the scale from ScaleAt until the duration has passed.
 */
#include "platform/ui/PopIn.h"

#include <algorithm>

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"

namespace Zarno {
namespace {

float EaseOut(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u;
}

}  // namespace

float PopIn::ScaleAt(float t) const {
    // Also keeps a zero duration away from the divisions below.
    if (duration <= 0.0f || t >= duration) return 1.0f;
    const float rise = duration * 0.6f;  // the first 60 % grows to the overshoot, the rest settles
    // With the default values the rise lasts 0.15 s; at 0.075 s EaseOut gives 0.75 and the scale
    // is 0.9375.
    if (t < rise) return from + (overshoot - from) * EaseOut(std::max(0.0f, t) / rise);
    return overshoot + (1.0f - overshoot) * EaseOut((t - rise) / (duration - rise));
}

void PopIn::OnEnable() {
    elapsed_ = 0.0f;
    playing_ = true;
    const float s = ScaleAt(0.0f);
    // Set at once, so the object does not wait at its old scale for the first OnFrame.
    object().SetLocalScale(Vec3(s, s, 1.0f));
}

void PopIn::OnFrame() {
    if (!playing_) return;
    elapsed_ += engine().time().UnscaledDeltaTime();
    const float s = ScaleAt(elapsed_);
    object().SetLocalScale(Vec3(s, s, 1.0f));
    if (elapsed_ >= duration) playing_ = false;
}

void PopIn::Register(ComponentFactory& factory) {
    factory.Register<PopIn>("PopIn")
        .Field("from", &PopIn::from)
        .Field("overshoot", &PopIn::overshoot)
        .Field("duration", &PopIn::duration);
}

}  // namespace Zarno
