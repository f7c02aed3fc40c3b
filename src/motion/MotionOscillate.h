#pragma once

#include "platform/core/Component.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Rocks a decoration up and down: every physics step its local position rises by
//   change = magnitude × sin(t × speed) / 360
// (t the game time in seconds). The steps add up: at the physics' 50 steps a second the object rises
// from where it started to about magnitude × 100 / (360 × speed) above it and back, once per
// 2π / speed seconds.
class MotionOscillate : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    float speed = 1.0f;      // radians per second
    float magnitude = 1.0f;  // 360ths of a local unit per step at most
    float change = 0.0f;     // this step's rise, local units

    void OnPhysicsStep() override;
};

}  // namespace Fendrik
