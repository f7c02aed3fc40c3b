#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/AttachmentKey.h"
#include "platform/physics/ColliderAttachment.h"
#include "platform/physics/PhysicsMaterial.h"

class btCollisionShape;

namespace Zarno {

class ComponentFactory;
class RigidBody;

// Base of the collider components. A collider belongs to the nearest enabled RigidBody on its object or
// an ancestor; the solid colliders of one body form its (compound) shape. A collider with no body is
// static and follows its object when the object moves. Triggers report overlaps and never push.
//
// The fields are read when the collider is enabled (and by Refresh()), at the object's world scale of
// that moment. Disabling the collider, deactivating or destroying its object ends its contacts at once:
// the end and exit events reach the other side (and this side too, when its object stays active)
// before the call returns.
class Collider : public Component {
public:
    Vec3 center{0.0f};       // shape centre in the object's local space (scaled with it), m
    bool isTrigger = false;  // overlaps give trigger events; nothing is pushed
    float friction = 0.6f;
    float rollingFriction = 0.0f;  // m, see PhysicsMaterial
    float bounciness = 0.0f;
    std::string frictionCombine = "Average";  // see PhysicsMaterial
    std::string bounceCombine = "Average";

    Collider();
    ~Collider() override;

    void OnEnable() override;
    void OnDisable() override;

    // Taking part in the simulation (enabled on an active object, with a physics world and a valid
    // shape).
    bool IsRegistered() const { return attachment_.sequence != 0; }
    // The body this collider belongs to; nullptr when static or not registered.
    RigidBody* attachedRigidBody() const { return attachment_.body; }
    // The material as read from the fields at registration.
    const PhysicsMaterial& material() const { return attachment_.material; }
    // Re-reads the fields and the scale. Contacts end and begin again.
    void Refresh();

    // For the physics world: its bookkeeping of this collider, and the shape for it at a world scale.
    ColliderAttachment& attachment(AttachmentKey) { return attachment_; }
    const ColliderAttachment& attachment(AttachmentKey) const { return attachment_; }
    std::unique_ptr<btCollisionShape> BuildShape(AttachmentKey, const Vec3& scale);
    bool JoinsBodies(AttachmentKey) const { return CanJoinBody(); }

    // Registers Collider (the abstract base) and its fields.
    static void Register(ComponentFactory& factory);

protected:
    // The shape at the given world scale, centred on the origin (the centre is applied by the caller);
    // nullptr after logging why when the content cannot make one.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) = 0;
    // Whether the shape can move as part of a simulated body (static triangle meshes cannot).
    virtual bool CanJoinBody() const { return true; }

private:
    ColliderAttachment attachment_;
};

}  // namespace Zarno
