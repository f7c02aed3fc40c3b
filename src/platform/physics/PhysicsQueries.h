#pragma once

#include <vector>

#include "platform/core/Math.h"

class btCollisionWorld;

namespace Zarno {

class BulletAttachment;
class Collider;
struct RaycastHit;

// Questions asked of the Bullet world as it stands (the world flushes pending changes first): rays
// and overlaps, answered with the colliders that the Bullet objects stand for.
class PhysicsQueries {
public:
    PhysicsQueries(btCollisionWorld& world, const BulletAttachment& attachment);

    // See PhysicsWorld::Raycast and PhysicsWorld::OverlapSphere.
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                 bool hitTriggers) const;
    void OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out,
                       bool includeTriggers) const;

private:
    btCollisionWorld& world_;
    const BulletAttachment& attachment_;
};

}  // namespace Zarno
