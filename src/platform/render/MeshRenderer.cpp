#include "platform/render/MeshRenderer.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace Zarno {

void MeshRenderer::OnEnable() {
    if (auto* rs = engine().GetSystem<RenderSystem>()) rs->Add(this);
}

void MeshRenderer::OnDisable() {
    if (auto* rs = engine().GetSystem<RenderSystem>()) rs->Remove(this);
}

}  // namespace Zarno
