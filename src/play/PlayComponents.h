#pragma once

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Registers what the ball, the level and the monsters share (the ball controller's base).
void RegisterPlayComponents(Zarno::ComponentFactory& factory);

}  // namespace Fendrik
