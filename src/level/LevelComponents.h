#pragma once

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Registers the components of level play.
void RegisterLevelComponents(Zarno::ComponentFactory& factory);

}  // namespace Fendrik
