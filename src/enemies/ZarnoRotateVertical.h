#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Spins its object about the world vertical (not its own up axis), in and out of play. A kinematic
// RigidBody on it pushes what it sweeps with the speed of the spin.
class ZarnoRotateVertical : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    float degreePerSecond = 0.0f;  // positive turns forward towards right

    void OnFrame() override;
};

}  // namespace Fendrik
