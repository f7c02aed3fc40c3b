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

    void OnFrame() override;

    // Fires a volley now: lastShootTime = game time, then shots at 0, 90, 180 and 270 degrees.
    void shoot();
    // Fires one copy of shootObject from the turret's position along
    // d = (cos(upAngle)·sin(angle), -sin(upAngle), cos(upAngle)·cos(angle)) in world axes, pushed by
    // d × shootForce over the next physics step. The copy keeps the template's rotation, turned about
    // its own right axis by upAngle and then about its own up axis by `angle`. Returns the copy (null
    // when the template cannot be copied).
    Zarno::GameObject* shootAt(float angle);

private:
    bool missingBodyLogged_ = false;
    bool missingTemplateLogged_ = false;
};

}  // namespace Fendrik
