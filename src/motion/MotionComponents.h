#pragma once

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Registers the decorative motion components and the buttons' press effect.
void RegisterMotionComponents(Zarno::ComponentFactory& factory);

}  // namespace Fendrik
