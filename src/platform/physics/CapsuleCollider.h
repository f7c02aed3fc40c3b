#pragma once

#include "platform/physics/Collider.h"

namespace Zarno {

// A capsule along one of the object's axes. Its radius scales with the larger of the other two axes,
// its height with its own axis.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;  // m, before scale
    float height = 2.0f;  // total, caps included, m, before scale; at least 2 × radius
    int direction = 1;    // axis: 0 x, 1 y, 2 z

    static void Register(ComponentFactory& factory);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) override;
};

}  // namespace Zarno
