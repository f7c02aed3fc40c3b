/*
 * Passes one factory through the Register function of each render component, which supplies its
 * own name and fields; a new component type needs its header and a call added here.
 */
#include "platform/render/RenderComponents.h"

#include "platform/core/ComponentFactory.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PointerProbe.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TrailRenderer.h"

namespace Zarno {

void RegisterRenderComponents(ComponentFactory& factory) {
    Camera::Register(factory);
    MeshRenderer::Register(factory);
    Light::Register(factory);
    RenderSettings::Register(factory);
    ParticleSystem::Register(factory);
    TrailRenderer::Register(factory);
    PointerProbe::Register(factory);
}

}  // namespace Zarno
