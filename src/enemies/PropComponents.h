#pragma once

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Registers the turret, the projectiles and the moving props and hazards of an arena (after the
// monster, which some of them refer to).
void RegisterPropComponents(Zarno::ComponentFactory& factory);

}  // namespace Fendrik
