/*
 * Sways and bobs an object by adding a small turn and a small move each frame, both computed from
 * the game time.
 */
#include "motion/MotionFloatObject.h"

#include <cmath>

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace Fendrik {

void MotionFloatObject::OnFrame() {
    // Frames still run while the game is paused, with the game time standing: the same increment
    // every frame would turn the object on and on.
    if (engine().time().DeltaTime() <= 0.0f) return;
    const double t = engine().time().GameTime();
    const double s = speed;
    // The 0.5 * s term is in seconds like angleShift, so it shifts the phase by half the square of
    // the speed: speed 2 adds 2 radians.
    angle = static_cast<float>(swing * std::cos(s * (angleShift + t + 0.5 * s)));
    object().Rotate(Zarno::Axis::Forward, angle, Zarno::Space::Self);
    // One wave drives both directions, so the bob runs along a straight line. It leaves out
    // angleShift: copies of equal speed bob together even when their sways are set apart.
    const double wave = std::cos(t * s);
    amplitude = static_cast<float>(vertical * wave);
    oscillation = static_cast<float>(horizontal * wave);
    object().Translate(Zarno::Vec3(oscillation, amplitude, 0.0f), Zarno::Space::World);
}

void MotionFloatObject::Register(Zarno::ComponentFactory& factory) {
    // The last three fields are results, rewritten on every frame that moves, so a value set on
    // them does not last.
    factory.Register<MotionFloatObject>("motionFloatObject")
        .Field("angleShift", &MotionFloatObject::angleShift)
        .Field("speed", &MotionFloatObject::speed)
        .Field("swing", &MotionFloatObject::swing)
        .Field("vertical", &MotionFloatObject::vertical)
        .Field("horizontal", &MotionFloatObject::horizontal)
        .Field("angle", &MotionFloatObject::angle)
        .RuntimeState()
        .Field("amplitude", &MotionFloatObject::amplitude)
        .RuntimeState()
        .Field("oscillation", &MotionFloatObject::oscillation)
        .RuntimeState();
}

}  // namespace Fendrik
