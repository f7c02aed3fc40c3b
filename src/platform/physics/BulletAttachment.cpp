/*
 * Keeps Bullet's world and the game's bodies and colliders in step. A collider is either joined,
 * its shape being part of a body's, or standalone, with a Bullet object of its own. Attaching only
 * queues work; Flush carries it out and has to run before a step or query. Around each step,
 * SyncBefore sends placements to Bullet and records velocities, and CopyAfter brings the results
 * back. Four parallel arrays, indexed by each body's attachment index, hold what the step loops
 * and the contact lookups need.
 */
#include "platform/physics/BulletAttachment.h"

#include <mutex>

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionFilter.h"
#include "platform/physics/RigidBody.h"

namespace Zarno {

using namespace PhysicsDetail;

namespace {

// The material of one side of a new contact point: the shape's (see ShapeLibrary; inside a compound the
// child's), else the object's own collider's (triangle meshes hand over a temporary triangle with no
// user pointer).
const PhysicsMaterial* MaterialOf(const btCollisionObjectWrapper* wrapper) {
    if (const void* p = wrapper->getCollisionShape()->getUserPointer())
        return static_cast<const PhysicsMaterial*>(p);
    const btCollisionObject* object = wrapper->getCollisionObject();
    if (object->getUserIndex() == kColliderObject)
        return &static_cast<const Collider*>(object->getUserPointer())->material();
    if (object->getUserIndex() == kBodyObject) {
        const auto* body = static_cast<const RigidBody*>(object->getUserPointer());
        // For a body of several colliders the first one's material stands in for all, as the
        // contact gives no better answer here.
        if (!body->colliders().empty()) return &body->colliders().front()->material();
    }
    return nullptr;
}

// Bullet's hook for contact points of objects that ask for custom materials (all of ours).
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                      const btCollisionObjectWrapper* b, int, int) {
    const PhysicsMaterial* ma = MaterialOf(a);
    const PhysicsMaterial* mb = MaterialOf(b);
    // Unless both sides have a material, the point keeps the values Bullet already gave it.
    if (ma == nullptr || mb == nullptr) return false;
    point.m_combinedFriction = PhysicsMaterial::CombinedFriction(*ma, *mb);
    point.m_combinedRollingFriction = PhysicsMaterial::CombinedRollingFriction(*ma, *mb);
    point.m_combinedRestitution = PhysicsMaterial::CombinedBounciness(*ma, *mb);
    return true;
}

// World placement of a collider that has its own Bullet object. Scale is left out because the
// shape already contains it.
void StandalonePose(const Collider& c, Vec3& position, Quat& rotation) {
    const GameObject& o = c.object();
    position = c.center == Vec3(0.0f) ? o.position() : o.TransformPoint(c.center);
    rotation = o.rotation();
}

}  // namespace

BulletAttachment::BulletAttachment(const PhysicsWorld& owner, btDiscreteDynamicsWorld& world)
    : owner_(owner), world_(world) {
    // Bullet's one callback for the whole process: a plain function without state, installed once for
    // every world (worlds of games played side by side on other threads included).
    static std::once_flag installed;
    std::call_once(installed, [] { gContactAddedCallback = &CombineMaterials; });
}

BulletAttachment::~BulletAttachment() = default;

// Takes everything out of Bullet's world but leaves the Bullet objects with the attachments that
// own them. Clearing `world` tells the components that they belong to none any more. The collider
// list may contain empty places, which are skipped.
void BulletAttachment::Shutdown(const std::vector<Collider*>& colliders) {
    const AttachmentKey key;
    for (RigidBody* b : bodies_) {
        BodyAttachment& a = b->attachment(key);
        if (a.inBullet) world_.removeRigidBody(a.body.get());
        a.inBullet = false;
        a.world = nullptr;
    }
    for (Collider* c : colliders) {
        if (c == nullptr) continue;
        ColliderAttachment& a = c->attachment(key);
        // Serves triggers and static shapes alike: Bullet's dynamics world passes a rigid body on
        // to its own removal.
        if (a.inBullet) world_.removeCollisionObject(a.standalone.get());
        a.inBullet = false;
        a.sequence = 0;
        a.world = nullptr;
    }
}

// ----- colliders -----

RigidBody* BulletAttachment::FindBody(const GameObject& object) const {
    const AttachmentKey key;
    // Climbs from the object itself to the root, so the nearest body wins. A body of another
    // world, or one not registered, is passed over and the search continues above it.
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* body = dynamic_cast<RigidBody*>(c.get());
            if (body != nullptr && body->attachment(key).world == &owner_ && body->IsRegistered())
                return body;
        }
    }
    return nullptr;
}

// Copies the collider's fields into a material and builds its shape. Out-of-range numbers are
// clamped: a friction of -0.2 becomes 0 and a bounciness of 1.5 becomes 1. On failure the
// attachment has its new material but keeps the shape it had.
bool BulletAttachment::PrepareCollider(Collider& c) {
    const AttachmentKey key;
    ColliderAttachment& a = c.attachment(key);
    const GameObject& o = c.object();
    PhysicsMaterial m;
    m.friction = std::max(0.0f, c.friction);
    m.rollingFriction = std::max(0.0f, c.rollingFriction);
    m.bounciness = std::clamp(c.bounciness, 0.0f, 1.0f);
    if (!PhysicsMaterial::ParseCombine(c.frictionCombine, m.frictionCombine))
        Log::Warning("collider on '", o.Path(), "': unknown frictionCombine '", c.frictionCombine,
                     "', using Average");
    if (!PhysicsMaterial::ParseCombine(c.bounceCombine, m.bounceCombine))
        Log::Warning("collider on '", o.Path(), "': unknown bounceCombine '", c.bounceCombine,
                     "', using Average");
    a.material = m;
    // The world scale is built into the shape here; the syncs before each step follow position and
    // rotation only.
    std::unique_ptr<btCollisionShape> made = c.BuildShape(key, o.lossyScale());
    if (!made) return false;  // BuildShape said why
    a.shape = shapes_.Share(std::move(made), m);
    return true;
}

// Decides between joined and standalone, and queues the collider accordingly; Bullet sees nothing
// until Flush. A trigger stays standalone even under a body, but is still listed in `attached` and
// remembers the body.
void BulletAttachment::AttachCollider(Collider& c, RigidBody* body) {
    const AttachmentKey key;
    ColliderAttachment& a = c.attachment(key);
    a.body = body;
    if (body != nullptr) body->attachment(key).attached.push_back(&c);
    a.joined = body != nullptr && !c.isTrigger && c.JoinsBodies(key);
    if (a.joined) {
        MarkDirty(*body);
        return;
    }
    if (body != nullptr && !c.isTrigger)
        Log::Warning("collider on '", c.object().Path(), "' cannot move with the body on '",
                     body->object().Path(), "'; it follows its object as a static shape");
    a.following = false;
    pendingStandalones_.push_back(&c);
    dirty_ = true;
}

// Undoes AttachCollider in either state, whether or not Flush has run in between.
void BulletAttachment::DetachCollider(Collider& c) {
    const AttachmentKey key;
    ColliderAttachment& a = c.attachment(key);
    if (RigidBody* body = a.body) {
        if (a.joined) {
            // Its shape is in the body's: the body leaves Bullet until it is rebuilt without it.
            TakeOutOfBullet(*body);
            MarkDirty(*body);
        }
        // Has to happen before the next Flush, which refills the body's solids from this list.
        std::erase(body->attachment(key).attached, &c);
    }
    if (!a.joined) RemoveStandalone(c);
    a.body = nullptr;
    a.joined = false;
    // Released last, after the body's shape or the standalone object that pointed to it has let
    // go.
    a.shape.reset();
}

// Gives the collider its own Bullet object at its current placement. Flush calls it only for
// colliders that are registered, not joined and not yet in Bullet.
void BulletAttachment::AddStandalone(Collider& c) {
    ColliderAttachment& a = c.attachment(AttachmentKey{});
    Vec3 p;
    Quat r;
    StandalonePose(c, p, r);
    const btTransform t = ToBt(p, r);
    if (c.isTrigger) {
        // A trigger needs no dynamics, so a plain collision object is enough: it is flagged to
        // take part in overlaps without pushing anything.
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(a.shape.get());
        object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                  btCollisionObject::CF_STATIC_OBJECT);
        object->setWorldTransform(t);
        object->setInterpolationWorldTransform(t);
        object->setUserIndex(kColliderObject);
        object->setUserPointer(&c);
        // A trigger that belongs to a body gets the wider mask; one without a body gets the mask
        // of static shapes.
        world_.addCollisionObject(object.get(), a.body != nullptr ? kBodyTriggerGroup : kStaticTriggerGroup,
                                  a.body != nullptr ? kEverything : kStaticMask);
        a.standalone = std::move(object);
    } else {
        // Mass zero is how Bullet recognises a static body.
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, a.shape.get(), btVector3(0, 0, 0));
        info.m_startWorldTransform = t;
        auto body = std::make_unique<btRigidBody>(info);
        // Bullet calls CombineMaterials only for contacts in which an object carries this flag.
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        body->setUserIndex(kColliderObject);
        body->setUserPointer(&c);
        world_.addRigidBody(body.get(), kStaticSolidGroup, kStaticMask);
        a.standalone = std::move(body);
    }
    // A collider of no body is told from its own object alone (see DescribeContactSide).
    a.standalone->setUserIndex2(a.body == nullptr ? static_cast<int>(a.slot) : -1);
    a.inBullet = true;
    a.following = false;
    // The placement Bullet now has; SyncStandalone returns early while the object still matches
    // it.
    a.lastPosition = p;
    a.lastRotation = r;
    // The collider's place in standalones_, which lets RemoveStandalone take it out without a
    // search.
    a.standaloneIndex = static_cast<std::uint32_t>(standalones_.size());
    standalones_.push_back(&c);
}

void BulletAttachment::RemoveStandalone(Collider& c) {
    ColliderAttachment& a = c.attachment(AttachmentKey{});
    // A collider that Flush has not reached yet exists only in this queue, and Flush must not meet
    // it after it is gone.
    std::erase(pendingStandalones_, &c);
    if (a.inBullet) {
        // Fills the gap with the last entry. Removing index 1 of four moves the entry at 3 to 1
        // and corrects its stored index; removing the last one merely rewrites itself before the
        // pop. Order is not kept.
        Collider* last = standalones_.back();
        standalones_[a.standaloneIndex] = last;
        last->attachment(AttachmentKey{}).standaloneIndex = a.standaloneIndex;
        standalones_.pop_back();
        // The upcast gives null for a trigger's plain object, which selects the other removal.
        if (auto* body = btRigidBody::upcast(a.standalone.get()))
            world_.removeRigidBody(body);
        else
            world_.removeCollisionObject(a.standalone.get());
    }
    a.inBullet = false;
    a.following = false;
    // The object is destroyed only after it has left the world.
    a.standalone.reset();
}

void BulletAttachment::SyncStandalone(Collider& c) {
    ColliderAttachment& a = c.attachment(AttachmentKey{});
    Vec3 p;
    Quat r;
    StandalonePose(c, p, r);
    // An exact comparison, so a shape at rest costs no Bullet call and a static one stays static
    // until its object first moves.
    if (p == a.lastPosition && r == a.lastRotation) return;
    a.lastPosition = p;
    a.lastRotation = r;
    const btTransform t = ToBt(p, r);
    btCollisionObject& object = *a.standalone;
    if (c.isTrigger) {
        object.setWorldTransform(t);
        // Refreshes the broadphase box at once, so overlaps are looked for at the new place.
        world_.updateSingleAabb(&object);
        return;
    }
    auto& body = static_cast<btRigidBody&>(object);
    // The switch to kinematic happens at the first move only; later moves just set the transform.
    if (!a.following) {
        // From now on Bullet moves it as a kinematic object, so that what it pushes gets its velocity.
        world_.removeRigidBody(&body);
        // Bullet files a body as static or moving when it is added, so the flags change while it
        // is out of the world.
        body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                               btCollisionObject::CF_KINEMATIC_OBJECT);
        // Adding it as static put it to sleep; this state wakes it and keeps it from falling
        // asleep between moves.
        body.forceActivationState(DISABLE_DEACTIVATION);
        // It keeps the groups of a static shape although it now moves.
        world_.addRigidBody(&body, kStaticSolidGroup, kStaticMask);
        a.following = true;
    }
    body.setWorldTransform(t);
}

// ----- bodies -----

void BulletAttachment::AddBody(RigidBody& b) {
    const AttachmentKey key;
    BodyAttachment& a = b.attachment(key);
    const GameObject& o = b.object();
    // Bullet needs a shape from the start, and the colliders' shapes arrive only with the first
    // rebuild. The same empty shape serves later whenever no solid collider is left.
    a.empty = std::make_unique<btEmptyShape>();
    // With no motion state, placements are exchanged through the body's world transform directly.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, a.empty.get(), btVector3(0, 0, 0));
    a.body = std::make_unique<btRigidBody>(info);
    btRigidBody& rb = *a.body;
    rb.setUserIndex(kBodyObject);
    rb.setUserPointer(&b);
    // Stops the world from overwriting this body's gravity when it is added or when the world's
    // gravity changes; GravityChanged informs the bodies instead.
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    const btTransform t = ToBt(o.position(), o.rotation());
    rb.setWorldTransform(t);
    // Both transforms start equal, so no motion is derived from a difference between them.
    rb.setInterpolationWorldTransform(t);
    a.lastPosition = o.position();
    a.lastRotation = o.rotation();
    a.index = static_cast<std::uint32_t>(bodies_.size());
    // Lets contact code get from a Bullet object to the per-body arrays without loading the
    // RigidBody.
    rb.setUserIndex3(static_cast<int>(a.index));
    b.BeginSimulation(key);
    // The four arrays grow together here and shrink together in RemoveBody; a.index is valid for
    // all of them.
    bodies_.push_back(&b);
    bulletBodies_.push_back(&rb);
    preStepVelocities_.push_back(ToVec(rb.getLinearVelocity()));
    preStepActive_.push_back(1);
    // Comes after a.body is set, because MarkDirty does not queue an unregistered body.
    MarkDirty(b);
}

// Takes the body out of Bullet and out of the arrays. Its collider lists stay as they are;
// ForgetColliders clears those.
void BulletAttachment::RemoveBody(RigidBody& b) {
    BodyAttachment& a = b.attachment(AttachmentKey{});
    if (a.inBullet) world_.removeRigidBody(a.body.get());
    a.inBullet = false;
    a.body.reset();  // unregistered from here on
    // The last body moves into the gap. With five bodies, removing index 1 copies entry 4 to 1 in
    // all four arrays, then corrects both the attachment's index and the Bullet tag, since lookups
    // use either.
    const std::size_t i = a.index;
    const std::size_t last = bodies_.size() - 1;
    if (i != last) {
        bodies_[i] = bodies_[last];
        bulletBodies_[i] = bulletBodies_[last];
        preStepVelocities_[i] = preStepVelocities_[last];
        preStepActive_[i] = preStepActive_[last];
        bodies_[i]->attachment(AttachmentKey{}).index = a.index;
        bulletBodies_[i]->setUserIndex3(static_cast<int>(a.index));
    }
    bodies_.pop_back();
    bulletBodies_.pop_back();
    preStepVelocities_.pop_back();
    preStepActive_.pop_back();
    // Flush must not find the removed body in its queue.
    if (a.dirty) std::erase(dirtyBodies_, &b);
    a.dirty = false;
}

// Empties the body's side only; the colliders' own attachments still name the body afterwards.
void BulletAttachment::ForgetColliders(RigidBody& b) {
    BodyAttachment& a = b.attachment(AttachmentKey{});
    a.attached.clear();
    a.solids.clear();
    a.compound.reset();
}

// Queues a body once however often it is marked, so three colliders attached in a row cost one
// rebuild.
void BulletAttachment::MarkDirty(RigidBody& b) {
    dirty_ = true;
    BodyAttachment& a = b.attachment(AttachmentKey{});
    if (a.dirty || !b.IsRegistered()) return;
    a.dirty = true;
    dirtyBodies_.push_back(&b);
}

// Returns the body to its empty, untagged state, from which RebuildBody starts afresh.
void BulletAttachment::TakeOutOfBullet(RigidBody& b) {
    if (!b.IsRegistered()) return;
    BodyAttachment& a = b.attachment(AttachmentKey{});
    if (a.inBullet) world_.removeRigidBody(a.body.get());
    a.inBullet = false;
    // Swapped in before the compound is destroyed, so the Bullet body does not point to a freed
    // shape.
    a.body->setCollisionShape(a.empty.get());
    a.body->setUserIndex2(-1);
    a.compound.reset();
    a.solids.clear();
}

void BulletAttachment::Flush() {
    if (!dirty_) return;
    dirty_ = false;
    const AttachmentKey key;
    // Walked by index, so the loop stays valid should a rebuild append to the list.
    for (std::size_t i = 0; i < dirtyBodies_.size(); ++i) {
        RigidBody* b = dirtyBodies_[i];
        // Cleared before the rebuild, so a mark made during it is queued again and not lost.
        b->attachment(key).dirty = false;
        if (b->IsRegistered()) RebuildBody(*b);
    }
    dirtyBodies_.clear();
    for (Collider* c : pendingStandalones_) {
        const ColliderAttachment& a = c->attachment(key);
        // A queued collider may have changed since it was queued, or be queued twice; checking its
        // present state keeps it from getting a second Bullet object.
        if (c->IsRegistered() && !a.joined && !a.inBullet) AddStandalone(*c);
    }
    pendingStandalones_.clear();
    SortFreshPairs();
}

void BulletAttachment::SortFreshPairs() {
    // A static collider that joins after the bodies (a scene's ground after its props) meets them in the
    // order of the broadphase tree; Bullet visits the pairs and lays out their manifolds in that order,
    // while the bodies lie in memory and are solved in their order of joining, and at a few thousand
    // bodies the mismatch costs the step a sixth or more in cache misses. Bullet's sort by broadphase id
    // (the order of joining, backwards) brings the orders together. Only while no pair has been through
    // a step: a pair's contact state lives in its algorithm, which re-adding it would drop.
    btOverlappingPairCache& cache = *world_.getPairCache();
    const btBroadphasePairArray& pairs = cache.getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        // A pair receives its algorithm in the narrow phase, and one such pair is enough to leave
        // the whole array alone.
        if (pairs[i].m_algorithm != nullptr) return;
    }
    cache.sortOverlappingPairs(world_.getDispatcher());
}

// Picks one of three shapes: the empty one without solids, the collider's own shape when a single
// solid sits centred on the body's object, and a compound in all other cases.
void BulletAttachment::RebuildBody(RigidBody& b) {
    const AttachmentKey key;
    TakeOutOfBullet(b);
    BodyAttachment& a = b.attachment(key);
    for (Collider* c : a.attached) {
        // The order here becomes the compound's child order, which ColliderOf uses to turn a child
        // index into a collider.
        if (c->attachment(key).joined) a.solids.push_back(c);
    }
    btRigidBody& rb = *a.body;
    btCollisionShape* shape = a.empty.get();
    if (a.solids.size() == 1 && &a.solids[0]->object() == &b.object() && a.solids[0]->center == Vec3(0.0f)) {
        shape = a.solids[0]->attachment(key).shape.get();
    } else if (!a.solids.empty()) {
        // Child placements relative to the body, in world units (the scale is in the child shapes).
        const GameObject& bo = b.object();
        // Undoes the body's own placement: for an unrotated body at (10, 0, 0), a collider centred
        // at (12, 1, 0) becomes a child at (2, 1, 0).
        const Quat toBody = glm::inverse(bo.rotation());
        const Vec3 origin = bo.position();
        // Bullet's tree over the children is switched on only above eight of them; the second
        // argument reserves room for the children.
        a.compound =
            std::make_unique<btCompoundShape>(a.solids.size() > 8, static_cast<int>(a.solids.size()));
        for (Collider* c : a.solids) {
            const GameObject& co = c->object();
            const Vec3 p = toBody * (co.TransformPoint(c->center) - origin);
            const Quat r = glm::normalize(toBody * co.rotation());
            a.compound->addChildShape(ToBt(p, r), c->attachment(key).shape.get());
        }
        shape = a.compound.get();
    }
    rb.setCollisionShape(shape);
    // A body that is one collider's shape is told from its Bullet body alone (see DescribeContactSide).
    rb.setUserIndex2(a.solids.size() == 1 && !a.compound ? static_cast<int>(a.solids[0]->attachment(key).slot)
                                                         : -1);
    // Called with the new shape in place and before the body returns to the world.
    b.ShapeChanged(key);
    // Without solids the mask is 0, so the body still moves but collides with nothing.
    world_.addRigidBody(&rb, kBodyGroup, a.solids.empty() ? 0 : kEverything);
    a.inBullet = true;
    // A sleeping body would not react to its changed shape.
    rb.activate(true);
}

// ----- stepping -----

void BulletAttachment::SyncBefore() {
    const AttachmentKey key;
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        RigidBody& b = *bodies_[i];
        btRigidBody& rb = *bulletBodies_[i];
        // Comes before the activity and velocity are recorded below, so that what it changes is
        // part of the record.
        b.ApplyChangedFields(key);
        BodyAttachment& a = b.attachment(key);
        const GameObject& o = b.object();
        const Vec3 p = o.position();
        const Quat r = o.rotation();
        if (p != a.lastPosition || r != a.lastRotation) {
            const btTransform t = ToBt(p, r);
            rb.setWorldTransform(t);
            // A kinematic body keeps its old interpolation transform: Bullet derives its velocity
            // from the distance between the two, so a move by code pushes what it meets.
            if (!b.IsKinematic()) {
                // Moved by code: a teleport.
                rb.setInterpolationWorldTransform(t);
                rb.activate(true);
            }
            a.lastPosition = p;
            a.lastRotation = r;
        }
        // Bullet stops a body that falls asleep, and whatever gives it a velocity wakes it.
        const bool active = rb.isActive();
        ZARNO_ASSERT(active || rb.getLinearVelocity().isZero(), "a sleeping body moves");
        // Recorded because the solver changes velocities during the step, while contact sides are
        // to report the speed from before the impact.
        preStepVelocities_[i] = active ? ToVec(rb.getLinearVelocity()) : Vec3(0.0f);
        preStepActive_[i] = active ? 1 : 0;
    }
    for (Collider* c : standalones_) SyncStandalone(*c);
}

// Brings results back to the objects. A body that fell asleep during the step gets no new
// placement but still reports its velocities, since Bullet has stopped it.
void BulletAttachment::CopyAfter() {
    const AttachmentKey key;
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        const btRigidBody& rb = *bulletBodies_[i];
        const bool active = rb.isActive();
        RigidBody& b = *bodies_[i];
        if (!active && preStepActive_[i] == 0) {
            // Asleep before and after: Bullet moved nothing, and the fields hold what was applied.
            ZARNO_ASSERT(b.velocity == ToVec(rb.getLinearVelocity()) &&
                             b.angularVelocity == ToVec(rb.getAngularVelocity()),
                         "a body asleep through a step changed its velocities");
            continue;
        }
        // A kinematic body is placed by its object, so there is no placement to copy back.
        if (!b.IsKinematic() && active) {
            BodyAttachment& a = b.attachment(key);
            GameObject& o = b.object();
            const btTransform& t = rb.getWorldTransform();
            o.SetPositionAndRotation(ToVec(t.getOrigin()), ToQuat(t.getRotation()));
            // What the object reads back, so that only a move by code counts as a teleport.
            a.lastPosition = o.position();
            a.lastRotation = o.rotation();
        }
        b.ReportVelocities(key);
    }
}

void BulletAttachment::GravityChanged() {
    const AttachmentKey key;
    for (RigidBody* b : bodies_) b->GravityChanged(key);
}

// ----- lookups -----

Collider* BulletAttachment::ColliderOf(const btCollisionObject& object, int childIndex) const {
    // The user index tells what the user pointer is, so it has to be checked before the cast.
    if (object.getUserIndex() == kColliderObject) return static_cast<Collider*>(object.getUserPointer());
    if (object.getUserIndex() != kBodyObject) return nullptr;
    const auto* body = static_cast<const RigidBody*>(object.getUserPointer());
    const BodyAttachment& a = body->attachment(AttachmentKey{});
    if (a.solids.empty()) return nullptr;
    if (a.compound && object.getCollisionShape() == a.compound.get()) {
        // Refuses a child index outside the list, such as -1 from a contact that names no child.
        if (childIndex < 0 || childIndex >= static_cast<int>(a.solids.size())) return nullptr;
        return a.solids[static_cast<std::size_t>(childIndex)];
    }
    return a.solids.front();
}

// Works the description out from the collider's attachment, whatever Bullet object it is in.
// DescribeContactSide falls back to it when an object has no slot tag.
BulletAttachment::ContactSide BulletAttachment::DescribeCollider(const Collider& c) const {
    const AttachmentKey key;
    const ColliderAttachment& a = c.attachment(key);
    ContactSide side;
    side.slot = a.slot;
    side.body = a.body;
    // The velocity from before the step, found through the body's current index.
    if (a.body != nullptr) side.velocity = preStepVelocities_[a.body->attachment(key).index];
    // Read from the Bullet object's flags and not from isTrigger, so it tells how the collider was
    // actually added.
    side.trigger = !a.joined && a.standalone != nullptr &&
                   (a.standalone->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
    side.staticSolid = IsStaticSolid(c);
    return side;
}

bool BulletAttachment::QuietThisStep(const btCollisionObject& object) const {
    // Goes by the state at the start of the step, so a body woken during it still counts as quiet.
    if (object.getUserIndex() == kBodyObject)
        return preStepActive_[static_cast<std::size_t>(object.getUserIndex3())] == 0;
    // Bullet changes the activation of bodies only; a static object keeps it.
    return object.isStaticObject() && !object.isActive();
}

// Describes one side of a contact, from the Bullet object's tags alone where possible. It returns
// false, leaving `out` untouched, when no collider can be found for the object.
bool BulletAttachment::DescribeContactSide(const btCollisionObject& object, const btManifoldPoint& first,
                                           bool sideA, ContactSide& out) const {
    const int slot = object.getUserIndex2();
    // No tag: a compound, or a standalone shape that belongs to a body. The contact's first index
    // belongs to side A and its second to side B.
    if (slot < 0) {
        const Collider* c = ColliderOf(object, sideA ? first.m_index0 : first.m_index1);
        if (c == nullptr) return false;
        out = DescribeCollider(*c);
        return true;
    }
    // One collider's own object: a body's (its shape is that collider's) or a collider's of no body.
    out.slot = static_cast<std::uint32_t>(slot);
    const int flags = object.getCollisionFlags();
    out.trigger = (flags & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
    // Covers unmoved shapes, those that follow their object, and kinematic bodies, in agreement
    // with IsStaticSolid.
    out.staticSolid = !out.trigger && object.isStaticOrKinematicObject();
    if (object.getUserIndex() == kBodyObject) {
        out.body = static_cast<const RigidBody*>(object.getUserPointer());
        // The third index is kept up to date by RemoveBody when bodies change places.
        out.velocity = preStepVelocities_[static_cast<std::size_t>(object.getUserIndex3())];
    } else {
        out.body = nullptr;
        out.velocity = Vec3(0.0f);
    }
#if ZARNO_ASSERTIONS_ON
    const ContactSide slow = DescribeCollider(*ColliderOf(object, sideA ? first.m_index0 : first.m_index1));
    ZARNO_ASSERT(slow.slot == out.slot && slow.body == out.body && slow.velocity == out.velocity &&
                     slow.trigger == out.trigger && slow.staticSolid == out.staticSolid,
                 "a Bullet object's collider tag disagrees with its collider");
#endif
    return true;
}

bool BulletAttachment::IsStaticSolid(const Collider& c) {
    const ColliderAttachment& a = c.attachment(AttachmentKey{});
    // A standalone solid counts as static even when its object belongs to a moving body; a joined
    // one counts only while its body is kinematic. The body is read only for joined colliders,
    // which have one.
    return !c.isTrigger && (!a.joined || a.body->IsKinematic());
}

// The number is 0 after Shutdown.
std::uint32_t BulletAttachment::SequenceOf(const Collider& c) {
    return c.attachment(AttachmentKey{}).sequence;
}

}  // namespace Zarno
