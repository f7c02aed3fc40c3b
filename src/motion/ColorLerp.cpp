/*
 * Tints a UI image from the clock alone. OnStart looks up the image and warns about a missing one
 * or an unusable time, but the component keeps running either way. Each physics step then computes
 * the colour afresh from the game time, so no error builds up from step to step.
 */
#include "motion/ColorLerp.h"

#include <algorithm>
#include <cmath>

#include "motion/MotionTime.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Fendrik {
namespace {

// Rises from 0 to length over `length` seconds and falls back over as many, repeatedly.
double PingPong(double t, double length) {
    // With length 2 the period is 4: t = 5 gives along = 1 and a result of 1, and t = 3 gives
    // along = 3 and also 1, on the way down.
    const double period = 2.0 * length;
    const double along = t - std::floor(t / period) * period;
    return length - std::abs(along - length);
}

// Exact at both ends, so a clamped mix holds endColor itself.
float Mix(float a, float b, float k) {
    return a * (1.0f - k) + b * k;
}

}  // namespace

void ColorLerp::OnStart() {
    image_ = object().GetComponent<Zarno::Image>();
    if (!image_) Zarno::Log::Warning("colorLerp ", object().Path(), ": no Image on the object to colour");
    // Written as a negated test so that NaN, which fails every comparison, is caught too.
    if (!(time > 0.0f && std::isfinite(time))) {
        Zarno::Log::Warning("colorLerp ", object().Path(), ": time ", time,
                            " is not a positive number of seconds; the image keeps startColor");
    }
}

void ColorLerp::OnPhysicsStep() {
    if (Zarno::Image* image = image_.Get()) image->color = ColorAt(MotionTime(engine().time()));
}

Zarno::Color ColorLerp::ColorAt(double t) const {
    // A zero time would make PingPong divide by a zero period.
    if (!(time > 0.0f && std::isfinite(time))) return startColor;
    // The swing is in seconds and is not divided by time: a time of 3 holds endColor from second 1
    // to second 5 of each 6, while a time of 0.5 turns back at an even mix.
    const auto k = static_cast<float>(std::clamp(PingPong(t, time), 0.0, 1.0));
    return Zarno::Color{Mix(startColor.r, endColor.r, k), Mix(startColor.g, endColor.g, k),
                        Mix(startColor.b, endColor.b, k), Mix(startColor.a, endColor.a, k)};
}

void ColorLerp::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ColorLerp>("colorLerp")
        .Field("startColor", &ColorLerp::startColor)
        .Field("endColor", &ColorLerp::endColor)
        .Field("time", &ColorLerp::time)
        .Field("lerpedColor", &ColorLerp::lerpedColor);
}

}  // namespace Fendrik
