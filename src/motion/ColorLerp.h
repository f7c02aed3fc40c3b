#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/References.h"
#include "platform/ui/Image.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Cycles the colour of the object's UI image between startColor and endColor every physics step: the
// mix follows a ping-pong of the game time over `time` seconds (up from 0 to `time`, back to 0, and
// again), clamped to 0..1, so a `time` above 1 holds endColor for the part of each swing beyond 1.
class ColorLerp : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Zarno::Color endColor{1.0f, 1.0f, 1.0f, 1.0f};
    float time = 1.0f;                                 // seconds of one rise of the ping-pong
    Zarno::Color lerpedColor{1.0f, 1.0f, 1.0f, 1.0f};  // kept for the scene files; nothing reads it

    void OnStart() override;
    void OnPhysicsStep() override;

    // The colour at game time t (seconds); startColor for a `time` that is not a positive number.
    Zarno::Color ColorAt(double t) const;

private:
    Zarno::ComponentRef<Zarno::Image> image_;
};

}  // namespace Fendrik
