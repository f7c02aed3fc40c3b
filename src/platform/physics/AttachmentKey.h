#pragma once

namespace Zarno {

// The pass that opens a collider's or a body's attachment state. Only the physics world and its
// attachment unit can make one, so the components offer that state to them and to no one else.
class AttachmentKey {
    AttachmentKey() = default;
    friend class PhysicsWorld;
    friend class BulletAttachment;
};

}  // namespace Zarno
