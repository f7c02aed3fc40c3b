/*
 * Builds a Bullet sphere from the radius and the largest absolute scale axis, so radius 0.5 at
 * scale (1, -2, 1) gives 1 m.
 */
#include "platform/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentFactory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Zarno {

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vec3& scale) {
    const Vec3 s = glm::abs(scale);
    float r = radius * std::max({s.x, s.y, s.z});
    // Written as a negated comparison so that a NaN radius fails too; infinity needs the separate
    // test.
    if (!(r > 0.0f) || !std::isfinite(r)) {
        Log::Error("SphereCollider on '", object().Path(), "': radius ", radius, " at scale (", scale.x, ", ",
                   scale.y, ", ", scale.z, ") is not positive; using 1 mm");
        r = 0.001f;
    }
    return std::make_unique<btSphereShape>(r);
}

void SphereCollider::Register(ComponentFactory& factory) {
    factory.Register<SphereCollider, Collider>("SphereCollider").Field("radius", &SphereCollider::radius);
}

}  // namespace Zarno
