/*
 * Moves an object up and down by adding a sine-shaped step to its local height on each physics
 * step.
 */
#include "motion/MotionOscillate.h"

#include <cmath>

#include "motion/MotionTime.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace Fendrik {

void MotionOscillate::OnPhysicsStep() {
    const double t = MotionTime(engine().time());
    change = static_cast<float>(magnitude * std::sin(t * speed) / 360.0);
    // Added to the current position, so moves made by other code are kept. With magnitude 36 the
    // largest step is 0.1.
    object().SetLocalPosition(object().localPosition() + Zarno::Vec3(0.0f, change, 0.0f));
}

void MotionOscillate::Register(Zarno::ComponentFactory& factory) {
    factory.Register<MotionOscillate>("motionOscillate")
        .Field("speed", &MotionOscillate::speed)
        .Field("magnitude", &MotionOscillate::magnitude)
        .Field("change", &MotionOscillate::change)
        .RuntimeState();
}

}  // namespace Fendrik
