#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// On a coin or a star: when the ball collects it, a copy of `effect` (a particle burst) is left where
// it was and removed `lifetime` seconds later, and the HUD's PickUpFlight (if any) flies an icon of
// kind `flight` (0 coin, 1 star, -1 none) to its counter. A reviving ball collects nothing, so it
// sparkles nothing.
class PickUpSparkle : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::TemplateRef effect;
    float lifetime = 1.5f;  // seconds
    int flight = -1;

    void OnTriggerEnter(const Zarno::TriggerContact& contact) override;
};

}  // namespace Fendrik
