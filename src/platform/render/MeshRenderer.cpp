/*
 * Lists the component with the render system while it is enabled and publishes its fields by name
 * to the component factory. No drawing happens here; the system works from the listed pointer.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace Zarno {

void MeshRenderer::OnEnable() {
    if (auto* rs = engine().GetSystem<RenderSystem>()) rs->Add(this);
}

// The system was handed a raw pointer, so the removal must mirror the addition in OnEnable.
void MeshRenderer::OnDisable() {
    if (auto* rs = engine().GetSystem<RenderSystem>()) rs->Remove(this);
}

void MeshRenderer::Register(ComponentFactory& factory) {
    factory.Register<MeshRenderer>("MeshRenderer")
        .Field("mesh", &MeshRenderer::mesh)
        .Field("meshAsset", &MeshRenderer::meshAsset)
        .Field("color", &MeshRenderer::color)
        .Field("secondaryColor", &MeshRenderer::secondaryColor)
        .Field("texture", &MeshRenderer::texture)
        .Field("lit", &MeshRenderer::lit)
        .Field("transparent", &MeshRenderer::transparent)
        .Field("castShadows", &MeshRenderer::castShadows)
        .Field("receiveShadows", &MeshRenderer::receiveShadows);
}

}  // namespace Zarno
