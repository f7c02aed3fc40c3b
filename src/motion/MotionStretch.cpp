/*
 * Pulses an object's size by adding a sine-shaped step to its local scale on each physics step.
 */
#include "motion/MotionStretch.h"

#include <cmath>

#include "motion/MotionTime.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace Fendrik {

void MotionStretch::OnPhysicsStep() {
    const double t = MotionTime(engine().time());
    change = static_cast<float>(magnitude * std::sin(t * speed) / 360.0);
    // The same amount is added to both axes, not multiplied in: a change of 0.1 takes a scale of
    // (1, 2) to (1.1, 2.1).
    object().SetLocalScale(object().localScale() + Zarno::Vec3(change, change, 0.0f));
}

void MotionStretch::Register(Zarno::ComponentFactory& factory) {
    factory.Register<MotionStretch>("motionStretch")
        .Field("speed", &MotionStretch::speed)
        .Field("magnitude", &MotionStretch::magnitude)
        .Field("change", &MotionStretch::change)
        .RuntimeState();
}

}  // namespace Fendrik
