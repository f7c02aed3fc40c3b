#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"

class btRigidBody;
class btCollisionShape;
class btCompoundShape;

namespace Zarno {

class Collider;
class PhysicsWorld;

// What the physics world keeps about one rigid body: its Bullet body, the shape made of its solid
// colliders, and the placements and velocity it last saw. Held by the body, written by the world's
// attachment unit; the body's own methods act on `body`.
struct BodyAttachment {
    // First: looked at before every step, right after the body's fields.
    Vec3 lastPosition{0.0f};  // the object's placement when last synced, to tell a move by code
    Quat lastRotation = IdentityRotation();
    PhysicsWorld* world = nullptr;  // the world it joins when enabled
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> empty;    // the shape while no solid collider belongs to it
    std::unique_ptr<btCompoundShape> compound;  // when the shape is more than one centred collider
    std::vector<Collider*> attached;            // every collider that belongs to it, in joining order
    std::vector<Collider*> solids;              // the ones in its shape, in child order
    bool inBullet = false;
    bool dirty = false;       // shape to rebuild before the next step or query
    std::uint32_t index = 0;  // among the attachment unit's bodies, while registered
};

}  // namespace Zarno
