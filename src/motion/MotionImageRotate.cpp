/*
 * Turns an object once at start and then steadily, each turn added to the rotation it already has.
 */
#include "motion/MotionImageRotate.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace Fendrik {

void MotionImageRotate::OnStart() {
    // The drawn angle overwrites the configured startAngle, which counts only when
    // randomStartAngle is off.
    if (randomStartAngle) startAngle = engine().random().Range(rangeStart, rangeEnd);
    object().Rotate(direction, startAngle, Zarno::Space::Self);
}

void MotionImageRotate::OnFrame() {
    // At speed 90, a frame of 0.02 seconds turns the object by 1.8 degrees; a negative speed turns
    // it the other way.
    object().Rotate(direction, engine().time().DeltaTime() * speed, Zarno::Space::Self);
}

void MotionImageRotate::Register(Zarno::ComponentFactory& factory) {
    factory.Register<MotionImageRotate>("motionImageRotate")
        .Field("randomStartAngle", &MotionImageRotate::randomStartAngle)
        .Field("rangeStart", &MotionImageRotate::rangeStart)
        .Field("rangeEnd", &MotionImageRotate::rangeEnd)
        .Field("startAngle", &MotionImageRotate::startAngle)
        .Field("speed", &MotionImageRotate::speed)
        .Field("direction", &MotionImageRotate::direction);
}

}  // namespace Fendrik
