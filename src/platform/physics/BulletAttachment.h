#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/ShapeLibrary.h"

class btCollisionObject;
class btManifoldPoint;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace Zarno {

class Collider;
class GameObject;
class PhysicsWorld;
class RigidBody;

// The Bullet side of the world's colliders and bodies: makes, rebuilds and removes their Bullet objects,
// and moves placements between objects and Bullet around a step. A body's shape is made of its solid
// colliders (one centred collider on its own object as it is, more as a compound); every other
// collider gets a collision object of its own (a static rigid body, or a trigger volume). Changes are
// collected and made at Flush, before the next step or query.
//
// It works through the components' attachment state; which colliders and bodies take part, and the
// contacts between them, are the world's business.
class BulletAttachment {
public:
    BulletAttachment(const PhysicsWorld& owner, btDiscreteDynamicsWorld& world);
    ~BulletAttachment();
    BulletAttachment(const BulletAttachment&) = delete;
    BulletAttachment& operator=(const BulletAttachment&) = delete;

    // The nearest registered body of this world on the object or an ancestor.
    RigidBody* FindBody(const GameObject& object) const;

    // Reads the collider's material and makes its shape at the object's world scale (or takes an alike
    // collider's); false when the content cannot make one (the collider said why).
    bool PrepareCollider(Collider& collider);
    // Puts a registered collider into `body`'s shape, or (no body, a trigger, or a shape that cannot
    // move with a body) gives it a collision object of its own at the next Flush.
    void AttachCollider(Collider& collider, RigidBody* body);
    // Takes the collider out of Bullet: out of its body's shape (the body is rebuilt) or its own object
    // removed. Its shape is dropped.
    void DetachCollider(Collider& collider);

    // Makes the body's Bullet body with every setting applied; it joins the world at the next Flush.
    void AddBody(RigidBody& body);
    // Takes the body out of Bullet and drops its Bullet body: it is no longer registered. Its colliders
    // still name it until the world moves them elsewhere, then ForgetColliders.
    void RemoveBody(RigidBody& body);
    void ForgetColliders(RigidBody& body);
    // Its shape is to be rebuilt at the next Flush.
    void MarkDirty(RigidBody& body);

    // Rebuilds what changed and adds what joined since the last call; the pairs of a world that has not
    // stepped them yet are put in the order in which their objects joined.
    void Flush();
    // Before a step: the bodies take their changed fields; kinematic bodies and colliders without a body
    // take their objects' placements, dynamic bodies whose objects were moved by code are teleported.
    void SyncBefore();
    // After a step: dynamic bodies' placements go to their objects, their velocities to their fields;
    // bodies asleep before and after the step are passed over.
    void CopyAfter();
    void GravityChanged();
    // Leaves the Bullet world with everything still in it, for the world's destruction.
    void Shutdown(const std::vector<Collider*>& colliders);

    // The collider a Bullet object (and, inside a compound, its child) stands for.
    Collider* ColliderOf(const btCollisionObject& object, int childIndex) const;
    // What contacts need about one side of a manifold.
    struct ContactSide {
        std::uint32_t slot = 0;           // the collider's contact slot
        const RigidBody* body = nullptr;  // the body it belongs to
        Vec3 velocity{0.0f};              // the body's before the step, m/s; zero without a body
        bool trigger = false;             // as it was when it joined
        bool staticSolid = false;         // see IsStaticSolid
    };
    // Whether the object was left alone by Bullet in this step's collision detection: a body asleep
    // before the step, or a collider's object that Bullet never wakes (static).
    bool QuietThisStep(const btCollisionObject& object) const;
    // One side (`sideA`: the manifold's first object) of a manifold whose first point is `first`. False
    // when the object (or its child) stands for no registered collider. Objects that stand for one
    // collider of their own are told from the Bullet object alone, without visiting a component or
    // reading the point.
    bool DescribeContactSide(const btCollisionObject& object, const btManifoldPoint& first, bool sideA,
                             ContactSide& out) const;
    // A solid that Bullet does not move: static, or part of a kinematic body.
    static bool IsStaticSolid(const Collider& collider);
    static std::uint32_t SequenceOf(const Collider& collider);

    std::size_t BodyCount() const { return bodies_.size(); }

private:
    void TakeOutOfBullet(RigidBody& body);
    void SortFreshPairs();
    void RebuildBody(RigidBody& body);
    void AddStandalone(Collider& collider);
    void RemoveStandalone(Collider& collider);
    void SyncStandalone(Collider& collider);
    ContactSide DescribeCollider(const Collider& collider) const;

    const PhysicsWorld& owner_;
    btDiscreteDynamicsWorld& world_;
    // By body index (BodyAttachment::index): a body that leaves hands its index to the last one, so
    // that leaving costs the same at any count. Packed, so that a step visits a sleeping body's
    // component only to look for changes.
    std::vector<RigidBody*> bodies_;
    std::vector<btRigidBody*> bulletBodies_;
    std::vector<Vec3> preStepVelocities_;      // before the current step, m/s
    std::vector<std::uint8_t> preStepActive_;  // awake before the current step
    // By ColliderAttachment::standaloneIndex, the same way.
    std::vector<Collider*> standalones_;
    ShapeLibrary shapes_;
    std::vector<RigidBody*> dirtyBodies_;
    std::vector<Collider*> pendingStandalones_;
    bool dirty_ = false;
};

}  // namespace Zarno
