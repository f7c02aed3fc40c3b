#pragma once

#include "platform/core/Component.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Bobs and sways a decoration every frame. Each frame it turns the object by
//   angle = swing × cos(speed × (angleShift + t + 0.5 × speed)) degrees about its own forward axis
// and moves it in world space by
//   (oscillation, amplitude, 0) = (horizontal, vertical, 0) × cos(t × speed) metres,
// t being the game time in seconds; frames in which the game time stands still (a pause) move nothing.
// The steps add up frame by frame, so how far the object swings grows with the frame rate: tune the
// fields at the rate the game runs.
class MotionFloatObject : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    float angleShift = 0.0f;   // seconds added to the game time of the sway, to set copies apart
    float speed = 1.0f;        // radians per second
    float swing = 1.0f;        // degrees per frame at most
    float vertical = 0.0f;     // metres per frame at most
    float horizontal = 0.0f;   // metres per frame at most
    float angle = 0.0f;        // this frame's turn, degrees
    float amplitude = 0.0f;    // this frame's rise, metres
    float oscillation = 0.0f;  // this frame's sideways move, metres

    void OnFrame() override;
};

}  // namespace Fendrik
