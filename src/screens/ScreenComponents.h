#pragma once

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Registers the screen controllers and the message popup.
void RegisterScreenComponents(Zarno::ComponentFactory& factory);

}  // namespace Fendrik
