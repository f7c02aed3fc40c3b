#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace Zarno {

Collider::Collider() = default;

Collider::~Collider() {
    // OnDisable normally ran first; this covers a collider freed while its world still holds it.
    if (world_ != nullptr && IsRegistered()) world_->RemoveCollider(*this);
}

void Collider::OnEnable() {
    world_ = engine().GetSystem<PhysicsWorld>();
    if (world_ == nullptr) {
        Log::Warning("collider on '", object().Path(),
                     "': the engine has no physics world; it does not collide");
        return;
    }
    world_->AddCollider(*this);
}

void Collider::OnDisable() {
    if (world_ != nullptr) world_->RemoveCollider(*this);
}

void Collider::Refresh() {
    if (world_ == nullptr || !IsRegistered()) return;
    world_->RemoveCollider(*this);
    if (IsActiveAndEnabled()) world_->AddCollider(*this);
}

}  // namespace Zarno
