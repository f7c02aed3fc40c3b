/*
 * Puts a collider into the physics world when it is enabled and takes it out when it is disabled
 * or destroyed; a refresh does both in turn. OnEnable stores the world in the attachment, and the
 * later calls reach it only from there.
 */
#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace Zarno {

Collider::Collider() = default;

Collider::~Collider() {
    // OnDisable normally ran first; this covers a collider freed while its world still holds it.
    if (attachment_.world != nullptr && IsRegistered()) attachment_.world->RemoveCollider(*this);
}

void Collider::OnEnable() {
    PhysicsWorld* world = engine().GetSystem<PhysicsWorld>();
    // Stored even when null, so that OnDisable, Refresh and the destructor then do nothing.
    attachment_.world = world;
    if (world == nullptr) {
        Log::Warning("collider on '", object().Path(),
                     "': the engine has no physics world; it does not collide");
        return;
    }
    world->AddCollider(*this);
}

void Collider::OnDisable() {
    if (attachment_.world != nullptr) attachment_.world->RemoveCollider(*this);
}

void Collider::Refresh() {
    PhysicsWorld* world = attachment_.world;
    // A collider that is not registered stays out; Refresh does not try to add it.
    if (world == nullptr || !IsRegistered()) return;
    world->RemoveCollider(*this);
    // Removal delivers the end and exit events before it returns, and a handler may have disabled
    // this collider, so its state is asked only now.
    if (IsActiveAndEnabled()) world->AddCollider(*this);
}

std::unique_ptr<btCollisionShape> Collider::BuildShape(AttachmentKey, const Vec3& scale) {
    return CreateShape(scale);
}

void Collider::Register(ComponentFactory& factory) {
    factory.Register<Collider>("Collider")
        .Field("center", &Collider::center)
        .Field("isTrigger", &Collider::isTrigger)
        .Field("friction", &Collider::friction)
        .Field("rollingFriction", &Collider::rollingFriction)
        .Field("bounciness", &Collider::bounciness)
        .Field("frictionCombine", &Collider::frictionCombine)
        .Field("bounceCombine", &Collider::bounceCombine)
        .Handler("Refresh", &Collider::Refresh);
}

}  // namespace Zarno
