#pragma once

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Registers the game's service components (localization, sound, cloud, ads, notifications).
void RegisterServiceComponents(Zarno::ComponentFactory& factory);

}  // namespace Fendrik
