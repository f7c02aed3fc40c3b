#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/PhysicsEvents.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// A physics ball held up by whatever stays in its trigger volume: one upward impulse of `repluseForce`
// in every physics step in which anything at all is inside it.
class ZarnoFloatingBall : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    float repluseForce = 0.1f;  // N·s per physics step

    void OnTriggerStay(const Zarno::TriggerContact& contact) override;

private:
    // The physics step of the last push: several colliders inside in one step push once.
    std::uint64_t pushedStep_ = 0;
    bool pushed_ = false;
    bool missingBodyLogged_ = false;
};

}  // namespace Fendrik
