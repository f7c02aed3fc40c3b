#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Spins a decoration about `direction`, an axis in the object's own frame (its length does not matter;
// a zero axis leaves the object as it is). At start the object turns by startAngle degrees, drawn
// uniformly between rangeStart and rangeEnd from the engine's random source when randomStartAngle, so
// copies do not spin in step; then it turns by speed degrees per second of game time.
class MotionImageRotate : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    bool randomStartAngle = false;
    float rangeStart = 0.0f;  // degrees
    float rangeEnd = 0.0f;    // degrees
    float startAngle = 0.0f;  // degrees
    float speed = 0.0f;       // degrees per second
    Zarno::Vec3 direction{0.0f};

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Fendrik
