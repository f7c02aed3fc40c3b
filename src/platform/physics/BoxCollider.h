#pragma once

#include "platform/physics/Collider.h"

namespace Zarno {

// A box, centred on `center`, aligned with its object's axes.
class BoxCollider : public Collider {
public:
    Vec3 size{1.0f, 1.0f, 1.0f};  // full extents along the object's axes, before scale, m

    static void Register(ComponentFactory& factory);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) override;
};

}  // namespace Zarno
