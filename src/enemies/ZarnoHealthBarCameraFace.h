#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Turns a monster's health bar so that its front side faces the main camera every frame.
class ZarnoHealthBarCameraFace : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);
};

}  // namespace Fendrik
