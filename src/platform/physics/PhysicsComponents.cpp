#include "platform/physics/PhysicsComponents.h"

#include "platform/core/ComponentFactory.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace Zarno {

void RegisterPhysicsComponents(ComponentFactory& factory) {
    factory.Register<RigidBody>("RigidBody")
        .Field("mass", &RigidBody::mass)
        .Field("drag", &RigidBody::drag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("isKinematic", &RigidBody::isKinematic)
        .Field("continuousCollision", &RigidBody::continuousCollision)
        .Field("freezePositionX", &RigidBody::freezePositionX)
        .Field("freezePositionY", &RigidBody::freezePositionY)
        .Field("freezePositionZ", &RigidBody::freezePositionZ)
        .Field("freezeRotationX", &RigidBody::freezeRotationX)
        .Field("freezeRotationY", &RigidBody::freezeRotationY)
        .Field("freezeRotationZ", &RigidBody::freezeRotationZ)
        .Field("sleepThreshold", &RigidBody::sleepThreshold)
        .Field("angularSleepThreshold", &RigidBody::angularSleepThreshold)
        .Field("velocity", &RigidBody::velocity)
        .Field("angularVelocity", &RigidBody::angularVelocity)
        .Handler("WakeUp", &RigidBody::WakeUp);
    factory.Register<Collider>("Collider")
        .Field("center", &Collider::center)
        .Field("isTrigger", &Collider::isTrigger)
        .Field("friction", &Collider::friction)
        .Field("bounciness", &Collider::bounciness)
        .Field("frictionCombine", &Collider::frictionCombine)
        .Field("bounceCombine", &Collider::bounceCombine)
        .Handler("Refresh", &Collider::Refresh);
    factory.Register<BoxCollider, Collider>("BoxCollider").Field("size", &BoxCollider::size);
    factory.Register<SphereCollider, Collider>("SphereCollider").Field("radius", &SphereCollider::radius);
    factory.Register<CapsuleCollider, Collider>("CapsuleCollider")
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
    factory.Register<MeshCollider, Collider>("MeshCollider")
        .Field("vertices", &MeshCollider::vertices)
        .Field("indices", &MeshCollider::indices);
}

}  // namespace Zarno
