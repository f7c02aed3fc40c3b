/*
 * Owns a Bullet dynamics world and runs the fixed step around it: pending changes join, Bullet
 * steps, results are copied back, contacts are gathered into pairs and their events are delivered.
 * A collider's contact slot links the parts: the tracker hands it out, the collider table is
 * indexed by it and the collider's attachment stores it for the time it leaves. Adding or removing
 * a body registers the affected colliders afresh, so that they follow the right body.
 */
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BulletAttachment.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsQueries.h"
#include "platform/physics/RigidBody.h"

namespace Zarno {

using PhysicsDetail::ToBt;
using PhysicsDetail::ToVec;

// The Bullet parts hold plain pointers to those made before them, so the order of creation
// matters. The members are declared in the same order, so destruction runs in reverse and no part
// outlives what it points to.
PhysicsWorld::PhysicsWorld(PhysicsSettings settings) : settings_(settings) {
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    world_->setGravity(ToBt(settings_.gravity));
    // At least one iteration, so a zero or negative setting still lets the solver work.
    world_->getSolverInfo().m_numIterations = std::max(1, settings_.solverIterations);
    // Static colliders are moved only by the attachment unit, which updates their bounds itself.
    world_->setForceUpdateAllAabbs(false);
    attachment_ = std::make_unique<BulletAttachment>(*this, *world_);
    queries_ = std::make_unique<PhysicsQueries>(*world_, *attachment_);
}

// The body of the destructor runs before the members go, so colliders still registered are dealt
// with while the Bullet world exists.
PhysicsWorld::~PhysicsWorld() {
    // Normally every component has left already (the engine destroys its scenes before its systems).
    attachment_->Shutdown(colliders_);
}

void PhysicsWorld::SetGravity(const Vec3& gravity) {
    settings_.gravity = gravity;
    world_->setGravity(ToBt(gravity));
    attachment_->GravityChanged();
}

std::size_t PhysicsWorld::BodyCount() const {
    return attachment_->BodyCount();
}

void PhysicsWorld::Flush() {
    attachment_->Flush();
}

// ----- registration -----

void PhysicsWorld::AddCollider(Collider& c) {
    if (c.IsRegistered()) return;
    // The attachment can turn a collider down; it then gets no slot and stays unregistered.
    if (!attachment_->PrepareCollider(c)) return;
    RigidBody* body = attachment_->FindBody(c.object());
    ContactTracker::Side side;
    side.collider = c.handle();
    side.object = c.object().handle();
    if (body != nullptr) {
        side.body = body->handle();
        // bodyObject stays empty when body and collider share an object, so that object is not
        // entered twice.
        if (&body->object() != &c.object()) side.bodyObject = body->object().handle();
    }
    side.trigger = c.isTrigger;
    side.listens = ListensOf(side);
    const std::uint32_t slot = tracker_.Join(side);
    ColliderAttachment& a = c.attachment(AttachmentKey{});
    a.slot = slot;
    a.sequence = tracker_.SideAt(slot).sequence;
    // Slot 5 with a table of 3 entries grows it to 6; the new entries are nullptr until their
    // slots are filled.
    if (colliders_.size() <= slot) colliders_.resize(slot + 1, nullptr);
    colliders_[slot] = &c;
    attachment_->AttachCollider(c, body);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    if (!c.IsRegistered()) return;
    Engine& engine = c.engine();
    ColliderAttachment& a = c.attachment(AttachmentKey{});
    // The pairs it was part of end now; their events go out once the bookkeeping is done.
    std::vector<ContactTracker::Event> owed;
    tracker_.Leave(a.slot, owed);
    attachment_->DetachCollider(c);
    colliders_[a.slot] = nullptr;
    a.sequence = 0;
    // owed is a local list, so a handler that removes another collider works on a list of its own
    // and can't disturb this loop.
    for (const ContactTracker::Event& e : owed) delivery_.Deliver(engine, tracker_, e, ListensKnown(engine));
}

void PhysicsWorld::Reattach(Collider& c) {
    RemoveCollider(c);
    // Handlers run during the removal and may have disabled or destroyed the collider, so its
    // state is checked again before it rejoins.
    if (c.IsActiveAndEnabled() && !c.object().IsDestroying()) AddCollider(c);
}

void PhysicsWorld::AddBody(RigidBody& b) {
    if (b.IsRegistered()) return;
    // The body has to be known first, because FindBody decides below which colliders now answer to
    // it.
    attachment_->AddBody(b);
    // Colliders below that were static (or belonged to a body further up) now belong to this one.
    const AttachmentKey key;
    for (Collider* c : b.object().GetComponentsInChildren<Collider>()) {
        const ColliderAttachment& a = c->attachment(key);
        // A collider under a nested body finds that body and not this one, so it is left alone.
        if (a.world == this && c->IsRegistered() && a.body != &b && attachment_->FindBody(c->object()) == &b)
            Reattach(*c);
    }
}

void PhysicsWorld::RemoveBody(RigidBody& b) {
    if (!b.IsRegistered()) return;
    // The body leaves before its colliders are reattached; if FindBody still returned it, they
    // would join it again.
    attachment_->RemoveBody(b);
    // Its colliders go to the next body up, or become static.
    const std::vector<Collider*> attached = b.colliders();
    // The loop runs over a copy because reattaching can change the body's own list. Handlers can
    // also move or remove later entries, hence the check on each one.
    for (Collider* c : attached) {
        if (c->IsRegistered() && c->attachedRigidBody() == &b) Reattach(*c);
    }
    attachment_->ForgetColliders(b);
}

// ----- stepping -----

void PhysicsWorld::PhysicsStep(Engine& engine, float step) {
    Flush();
    attachment_->SyncBefore();
    // With zero substeps Bullet takes the given step as it is, without splitting or interpolating
    // it.
    world_->stepSimulation(step, 0, step);
    attachment_->CopyAfter();
    GatherContacts();
    RefreshListens(engine);
    tracker_.EndStep();
    // Index loop over the snapshot: handlers never change it (what they end is delivered from lists of
    // its own). A handler that adds a listener makes the sides' listening steps stale for the rest.
    const std::vector<ContactTracker::Event>& events = tracker_.Events();
    for (std::size_t i = 0; i < events.size(); ++i)
        delivery_.Deliver(engine, tracker_, events[i], ListensKnown(engine));
}

// Empty or dead handles add nothing. The mask keeps only event steps, so 0 means that neither
// object listens for contacts.
StepMask PhysicsWorld::ListensOf(const ContactTracker::Side& side) {
    StepMask steps = 0;
    if (const GameObject* o = side.object.Get()) steps |= o->componentSteps();
    if (const GameObject* o = side.bodyObject.Get()) steps |= o->componentSteps();
    return steps & kEventSteps;
}

bool PhysicsWorld::ListensKnown(const Engine& engine) const {
    return engine.eventListenersAdded() == listensStamp_;
}

void PhysicsWorld::RefreshListens(const Engine& engine) {
    // The stamp starts at the largest 64-bit value, which no real count reaches, so the first step
    // refreshes every side.
    if (ListensKnown(engine)) return;
    for (std::uint32_t slot = 0; slot < tracker_.SlotEnd(); ++slot) {
        // Free slots, and slots beyond the end of the table, have no collider and are skipped.
        if (colliders_.size() > slot && colliders_[slot] != nullptr)
            tracker_.SetListens(slot, ListensOf(tracker_.SideAt(slot)));
    }
    listensStamp_ = engine.eventListenersAdded();
}

// Turns Bullet's manifolds into touches for the tracker. For a manifold whose two objects both
// stayed quiet, the tracker is asked to repeat what it knew from the step before; builds with
// assertions still read the points to confirm that nothing changed.
void PhysicsWorld::GatherContacts() {
    tracker_.BeginStep();
    const int manifolds = dispatcher_->getNumManifolds();
    // Bullet keeps its manifolds in the same order while none is made or dropped.
    pairHints_.resize(static_cast<std::size_t>(manifolds), ContactTracker::kNoHint);
    BulletAttachment::ContactSide s0;
    BulletAttachment::ContactSide s1;
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0) continue;
        const btCollisionObject& o0 = *m->getBody0();
        const btCollisionObject& o1 = *m->getBody1();
        // Bullet did not look at a manifold between two quiet objects: it touches as it did before.
        const bool quiet = attachment_->QuietThisStep(o0) && attachment_->QuietThisStep(o1);
        const btManifoldPoint& first = m->getContactPoint(0);
        // The sides are read from the first point alone. A manifold is skipped when a side has no
        // collider to report or both sides are the same one.
        if (!attachment_->DescribeContactSide(o0, first, true, s0) ||
            !attachment_->DescribeContactSide(o1, first, false, s1) || s0.slot == s1.slot)
            continue;
        if (s0.body != nullptr && s0.body == s1.body) continue;  // a body's trigger inside its own shape
        const bool trigger = s0.trigger || s1.trigger;
        if (!trigger && s0.staticSolid && s1.staticSolid) continue;
        // Marks where this manifold's points begin among the staged ones, so the assertions can
        // compare them one by one.
        const std::size_t staged = tracker_.StagedCount();
        // Unknown means there is nothing to repeat and the points must be read afresh. Again means
        // the pair touched and its old points are already staged; another result means it did not
        // touch.
        const ContactTracker::Repeat repeat =
            quiet ? tracker_.RepeatTouch(s0.slot, s1.slot, s0.velocity, s1.velocity,
                                         pairHints_[static_cast<std::size_t>(i)])
                  : ContactTracker::Repeat::Unknown;
#if !ZARNO_ASSERTIONS_ON
        // Without assertions a repeated pair is finished here, since the rest of the loop would
        // only verify it.
        if (repeat != ContactTracker::Repeat::Unknown) continue;
#endif
        // A gap of 0.005 m counts as contact between solids, whose limit is 0.01 m, but not for a
        // trigger, which needs a distance of 0 or less.
        const float limit = trigger ? 0.0f : kContactOffset;
        bool touching = false;
        std::size_t points = 0;
        for (int k = 0; k < count; ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            if (pt.getDistance() > limit) continue;
            touching = true;
            // One overlapping point settles a trigger pair, and no points are staged for it.
            if (trigger) break;
            if (repeat == ContactTracker::Repeat::Unknown) {
                // The position is the midpoint of Bullet's two surface points. The normal points
                // from the second object towards the first, and the distance is negative when they
                // penetrate.
                tracker_.StagePoint({0.5f * (ToVec(pt.m_positionWorldOnA) + ToVec(pt.m_positionWorldOnB)),
                                     ToVec(pt.m_normalWorldOnB), pt.getDistance()});
            } else {
                ZARNO_ASSERT(repeat == ContactTracker::Repeat::Again &&
                                 staged + points < tracker_.StagedCount() &&
                                 tracker_.StagedAt(staged + points).separation == pt.getDistance(),
                             "a quiet manifold changed its points");
            }
            ++points;
        }
        if (repeat == ContactTracker::Repeat::Unknown) {
            // The points are staged before their touch is added. A manifold whose points all lie
            // beyond the limit stages none and adds no touch.
            if (touching) tracker_.AddTouch(s0.slot, s1.slot, s0.velocity, s1.velocity);
        } else {
            ZARNO_ASSERT(
                touching == (repeat == ContactTracker::Repeat::Again) &&
                    (repeat != ContactTracker::Repeat::Again || tracker_.StagedCount() == staged + points),
                "a quiet manifold touches otherwise than the step before");
        }
    }
}

// ----- queries -----

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                           bool hitTriggers) {
    // Pending changes join first, so a collider enabled since the last step can be hit straight
    // away.
    Flush();
    return queries_->Raycast(origin, direction, maxDistance, hit, hitTriggers);
}

void PhysicsWorld::OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out,
                                 bool includeTriggers) {
    Flush();
    queries_->OverlapSphere(center, radius, out, includeTriggers);
}

}  // namespace Zarno
