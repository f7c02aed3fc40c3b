#pragma once

#include "platform/core/Component.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// On a text label: shows "Ver." and the application's version before the label's first frame.
class ZarnoVersionText : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    void OnStart() override;
};

}  // namespace Fendrik
