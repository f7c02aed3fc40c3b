/*
 * Turns a capsule's radius, height and axis into a Bullet shape at a given world scale, and
 * registers those fields with the component factory. Unusable values are replaced by fallbacks, so
 * the result is never null.
 */
#include "platform/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentFactory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Zarno {

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vec3& scale) {
    int axis = direction;
    if (axis < 0 || axis > 2) {
        Log::Error("CapsuleCollider on '", object().Path(), "': direction ", direction,
                   " is not 0, 1 or 2; using 1 (y)");
        axis = 1;
    }
    // A mirrored axis has a negative scale; only its size matters here.
    const Vec3 s = glm::abs(scale);
    // The two axes beside the capsule's own: for y at scale (2, 3, 1) they are z and x, giving 2,
    // so radius 0.5 becomes 1, height 2 becomes 6, and 4 is left between the centres.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = radius * across;
    // Negated so that NaN is caught too.
    if (!(r > 0.0f) || !std::isfinite(r)) {
        Log::Error("CapsuleCollider on '", object().Path(), "': radius ", radius, " at scale (", scale.x,
                   ", ", scale.y, ", ", scale.z, ") is not positive; using 1 mm");
        r = 0.001f;
    }
    float h = height * s[axis];
    // Leaves no distance between the caps: a sphere.
    if (!std::isfinite(h)) h = 2.0f * r;
    // Bullet's height is the distance between the caps' centres.
    const float between = std::max(0.0f, h - 2.0f * r);
    switch (axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, between);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, between);
        default:
            return std::make_unique<btCapsuleShape>(r, between);
    }
}

void CapsuleCollider::Register(ComponentFactory& factory) {
    factory.Register<CapsuleCollider, Collider>("CapsuleCollider")
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

}  // namespace Zarno
