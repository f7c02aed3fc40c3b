#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// A coin: the ball picks it up by entering its trigger; it is worth `value` coins. `index` is its
// place in the level's coin numbering, set by the level scene at creation.
class ZarnoCoin : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    int value = 1;
    int index = 0;

    void OnTriggerEnter(const Zarno::TriggerContact& contact) override;
};

}  // namespace Fendrik
