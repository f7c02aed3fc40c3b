#pragma once

namespace Zarno {

class ComponentFactory;

// Registers AudioSource with its fields and handlers.
void RegisterAudioComponents(ComponentFactory& factory);

}  // namespace Zarno
