/*
 * Each frame turns the camera towards the target, then moves it back along that line and sets its
 * height separately.
 */
#include "level/CameraFollow.h"

#include "platform/core/ComponentFactory.h"

namespace Fendrik {

using Zarno::Vec3;

void CameraFollow::OnFrame() {
    Zarno::GameObject* target = playerObject.Get();
    if (target == nullptr) return;
    const Vec3 v = target->position() - object().position();
    // A zero vector has no direction to normalize, so a camera sitting on its target keeps its
    // pose.
    if (glm::length(v) < 1e-6f) return;
    const Vec3 dir = glm::normalize(v);
    object().SetRotation(Zarno::LookRotation(dir));
    const Vec3 p = target->position() - dir * distanceFromObject;
    // With a distance of 6 the camera ends up 3 above the target.
    object().SetPosition(Vec3(p.x, target->position().y + distanceFromObject * 0.5f, p.z));
}

void CameraFollow::Register(Zarno::ComponentFactory& factory) {
    factory.Register<CameraFollow>("CameraFollow")
        .Field("playerObject", &CameraFollow::playerObject)
        .Field("distanceFromObject", &CameraFollow::distanceFromObject);
}

}  // namespace Fendrik
