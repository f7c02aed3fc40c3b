#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Math.h"
#include "platform/physics/PhysicsMaterial.h"

class btCollisionShape;
class btCollisionObject;

namespace Zarno {

class PhysicsWorld;
class RigidBody;

// What the physics world keeps about one collider while it takes part: its Bullet shape, its own
// collision object when it is not part of a body's shape, and where it stands in the contact bookkeeping.
// Held by the collider, written only by the world's attachment unit.
struct ColliderAttachment {
    PhysicsWorld* world = nullptr;            // the world it joins when enabled
    PhysicsMaterial material;                 // as read from the fields at registration
    std::shared_ptr<btCollisionShape> shape;  // shared with alike colliders (see ShapeLibrary)
    // Own collision object when not part of a body's shape: static colliders, triggers, meshes.
    std::unique_ptr<btCollisionObject> standalone;
    RigidBody* body = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t sequence = 0;         // registration number, unique per registration; 0 when not registered
    std::uint32_t standaloneIndex = 0;  // among the attachment unit's standalone objects, while inBullet
    bool joined = false;                // part of body's shape
    bool inBullet = false;              // standalone is in the Bullet world
    bool following = false;             // standalone solid that has moved and is now driven as kinematic
    Vec3 lastPosition{0.0f};            // the placement last given to the standalone object
    Quat lastRotation = IdentityRotation();
};

}  // namespace Zarno
