#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// A turret: every `shootInterval` seconds of game time, for as long as it exists (in play or not), it
// fires a volley of four copies of `shootObject` from its position, raised by `upAngle`, towards +z,
// +x, -z and -x of the world whatever its own rotation.
class ZarnoShootingBall : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::TemplateRef shootObject;  // the projectile; carries a RigidBody
    float shootForce = 0.0f;         // newtons, spread over one physics step
    float shootInterval = 0.0f;      // seconds between two volleys
    float lastShootTime = 0.0f;      // game time of the last volley, seconds
    float upAngle = -15.0f;          // degrees about the right axis; negative values aim upward
};

}  // namespace Fendrik
