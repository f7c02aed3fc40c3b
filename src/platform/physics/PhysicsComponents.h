#pragma once

namespace Zarno {

class ComponentFactory;

// Registers RigidBody, Collider (abstract base), BoxCollider, SphereCollider, CapsuleCollider and
// MeshCollider with their fields, so that scene files, templates and the console can use them by name.
void RegisterPhysicsComponents(ComponentFactory& factory);

}  // namespace Zarno
