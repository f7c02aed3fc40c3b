#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// A star: counted for the attempt, stored when the level is won.
class ZarnoStar : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    int index = 0;

    void OnTriggerEnter(const Zarno::TriggerContact& contact) override;
};

}  // namespace Fendrik
