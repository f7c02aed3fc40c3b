/*
 * Adds the physics component types to a component factory in one call, the rigid body first and
 * then the colliders, with the shared collider base ahead of its concrete shapes.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace Zarno {

void RegisterPhysicsComponents(ComponentFactory& factory) {
    RigidBody::Register(factory);
    // The base before the shapes that derive from it.
    Collider::Register(factory);
    BoxCollider::Register(factory);
    SphereCollider::Register(factory);
    CapsuleCollider::Register(factory);
    MeshCollider::Register(factory);
}

}  // namespace Zarno
