#pragma once

#include "enemies/ZarnoShootObject.h"
#include "platform/core/PhysicsEvents.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// A projectile that can stick: with `isKinecticOnCollide`, its first collision holds its body where it
// hit (kinematic) and removes it 0.5 s later; without, it bounces like any body. Either way it is gone
// `cleanupDelay` seconds after its set-up at the latest.
class ZarnoShootObjectArrow : public ZarnoShootObject {
public:
    // Registers the component's type, fields and handlers with the factory (after ZarnoShootObject).
    static void Register(Zarno::ComponentFactory& factory);

    bool isKinecticOnCollide = false;

    void OnContactBegin(const Zarno::Contact& contact) override;

private:
    bool stuck_ = false;  // held already: later touches change nothing
};

}  // namespace Fendrik
