#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// A projectile (turret shots, a shooter monster's shots): its object is removed `cleanupDelay` seconds
// of game time after its set-up. What it does to the ball the ball decides by the object's tag.
class ZarnoShootObject : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    float cleanupDelay = 0.0f;  // seconds

    void OnStart() override;
};

}  // namespace Fendrik
