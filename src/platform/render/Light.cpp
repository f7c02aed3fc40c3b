#include "platform/render/Light.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace Zarno {

void Light::OnEnable() {
    if (auto* rs = engine().GetSystem<RenderSystem>()) rs->Add(this);
}

void Light::OnDisable() {
    if (auto* rs = engine().GetSystem<RenderSystem>()) rs->Remove(this);
}

Vec3 Light::Direction() const {
    return glm::normalize(object().forward());
}

}  // namespace Zarno
