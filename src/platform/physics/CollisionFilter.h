#pragma once

// How the world marks its Bullet objects: what each stands for and which others it may meet. Internal to
// the physics library.

namespace Zarno::PhysicsDetail {

// What a Bullet collision object stands for (its user index); the user pointer is then the RigidBody
// or the Collider.
constexpr int kBodyObject = 1;
constexpr int kColliderObject = 2;

// Collision filter groups. Queries use the first.
constexpr int kQueryGroup = 1 << 0;
constexpr int kStaticSolidGroup = 1 << 1;
constexpr int kStaticTriggerGroup = 1 << 2;
constexpr int kBodyGroup = 1 << 3;
constexpr int kBodyTriggerGroup = 1 << 4;
constexpr int kEverything = -1;
// Static colliders meet bodies and the bodies' triggers, never each other.
constexpr int kStaticMask = kQueryGroup | kBodyGroup | kBodyTriggerGroup;

}  // namespace Zarno::PhysicsDetail
