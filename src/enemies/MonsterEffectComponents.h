#pragma once

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Registers the monsters' looks' own pieces (the death puff); the monsters register first.
void RegisterMonsterEffectComponents(Zarno::ComponentFactory& factory);

}  // namespace Fendrik
