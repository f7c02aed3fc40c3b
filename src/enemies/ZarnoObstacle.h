#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/PhysicsEvents.h"
#include "platform/core/References.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// An obstacle that sounds when the ball strikes it: `sound` once on its own AudioSource per collision.
class ZarnoObstacle : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::AssetRef sound;

    void OnContactBegin(const Zarno::Contact& contact) override;

private:
    bool missingSourceLogged_ = false;
};

}  // namespace Fendrik
