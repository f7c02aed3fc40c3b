#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/PhysicsEvents.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// A physics ball that hops when something enters its trigger volume: one upward impulse of
// `repluseForce` per entry, except for a monster's legs ("LeftLeg", "RightLeg").
class ZarnoBouncyBall : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    float repluseForce = 0.1f;  // N·s

    void OnTriggerEnter(const Zarno::TriggerContact& contact) override;

private:
    bool missingBodyLogged_ = false;
};

}  // namespace Fendrik
