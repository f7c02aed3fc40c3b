/*
 * Keeps a light listed with the render system exactly between OnEnable and OnDisable, and
 * publishes its fields by name to the component factory.
 */
#include "platform/render/Light.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace Zarno {

// Without a render system the light simply stays unlisted; OnDisable makes the same test.
void Light::OnEnable() {
    if (auto* rs = engine().GetSystem<RenderSystem>()) rs->Add(this);
}

void Light::OnDisable() {
    if (auto* rs = engine().GetSystem<RenderSystem>()) rs->Remove(this);
}

// Follows the object's current rotation, since nothing is cached.
Vec3 Light::Direction() const {
    return glm::normalize(object().forward());
}

void Light::Register(ComponentFactory& factory) {
    factory.Register<Light>("Light")
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("ambientColor", &Light::ambientColor)
        .Field("shadows", &Light::shadows)
        .Field("shadowStrength", &Light::shadowStrength)
        .Field("shadowDistance", &Light::shadowDistance)
        .Field("shadowSoftness", &Light::shadowSoftness);
}

}  // namespace Zarno
