#pragma once

namespace Zarno {

class ComponentFactory;

// Camera, MeshRenderer, Light, RenderSettings, ParticleSystem, TrailRenderer and PointerProbe, under
// those names, with their fields and handlers.
void RegisterRenderComponents(ComponentFactory& factory);

}  // namespace Zarno
