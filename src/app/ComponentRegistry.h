#pragma once

namespace Zarno {

class ComponentFactory;

// Registers every component type of the engine areas and the game, so that scene files, templates and
// the console can name them.
void RegisterAllComponents(ComponentFactory& factory);

}  // namespace Zarno
