#pragma once

#include "platform/core/Component.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Makes a decoration pulse: every physics step its local scale grows by
//   change = magnitude × sin(t × speed) / 360
// in x and y (z stays), t being the game time in seconds. The steps add up: at the physics' 50 steps a
// second the scale grows from where it started by up to about magnitude × 100 / (360 × speed) and
// back, once per 2π / speed seconds.
class MotionStretch : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    float speed = 1.0f;      // radians per second
    float magnitude = 1.0f;  // 360ths of the unit scale per step at most
    float change = 0.0f;     // this step's growth

    void OnPhysicsStep() override;
};

}  // namespace Fendrik
