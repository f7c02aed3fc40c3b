#pragma once

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Registers the monsters and the objects that act on them (the ball's base must be registered first).
void RegisterEnemyComponents(Zarno::ComponentFactory& factory);

}  // namespace Fendrik
