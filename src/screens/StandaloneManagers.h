#pragma once

#include "platform/core/Component.h"
#include "platform/core/References.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// First object of a menu screen that may be opened on its own (`--scene achievement` while the screen
// is built or looked at): when no progress manager was brought along from the splash screen, it copies
// the long-lived managers' template, so that the screen runs on the player's real progress. Opened the
// usual way it does nothing.
class StandaloneManagers : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::TemplateRef managers;

    void OnCreate() override;
};

}  // namespace Fendrik
