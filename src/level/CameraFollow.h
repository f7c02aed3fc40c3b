#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// A plain trailing camera: stays distanceFromObject behind the target and half that above it.
class CameraFollow : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::ObjectHandle playerObject;
    float distanceFromObject = 6.0f;

    void OnFrame() override;
};

}  // namespace Fendrik
