/*
 * Turns a box's size and its object's scale into a Bullet box shape, replacing extents Bullet
 * could not work with, and registers the component with its one field.
 */
#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentFactory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Zarno {

namespace {
constexpr float kMinHalfExtent = 0.0005f;  // m
// A wall 0.1 m thick has a half extent of 0.05, so CreateShape lowers its margin to 0.025.
constexpr float kDefaultMargin = 0.04f;    // Bullet's, inside the box
}  // namespace

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vec3& scale) {
    // Mirrored scales count by their magnitude: size 2 at scale -3 gives a half extent of 3.
    Vec3 half = 0.5f * glm::abs(size * scale);
    for (int i = 0; i < 3; ++i) {
        // Written as a negated comparison so that NaN, which fails every comparison, is caught
        // too.
        if (!(half[i] >= kMinHalfExtent) || !std::isfinite(half[i])) {
            Log::Error("BoxCollider on '", object().Path(), "': size (", size.x, ", ", size.y, ", ", size.z,
                       ") at scale (", scale.x, ", ", scale.y, ", ", scale.z,
                       ") is not positive; using 1 mm");
            half[i] = kMinHalfExtent;
        }
    }
    auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // The margin lies inside the box: thin boxes (walls) need a thinner one.
    box->setMargin(std::min(kDefaultMargin, 0.5f * std::min({half.x, half.y, half.z})));
    return box;
}

void BoxCollider::Register(ComponentFactory& factory) {
    factory.Register<BoxCollider, Collider>("BoxCollider").Field("size", &BoxCollider::size);
}

}  // namespace Zarno
