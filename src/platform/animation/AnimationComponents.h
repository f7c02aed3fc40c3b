#pragma once

namespace Zarno {

class ComponentFactory;

// Registers Animator and ClipPlayer with their fields and handlers.
void RegisterAnimationComponents(ComponentFactory& factory);

}  // namespace Zarno
