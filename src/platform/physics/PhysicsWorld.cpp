#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace Zarno {

using PhysicsDetail::ToBt;
using PhysicsDetail::ToQuat;
using PhysicsDetail::ToVec;

namespace {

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

// The material of one side of a new contact point: the child shape's collider inside a compound, else
// the object's own collider (triangle meshes hand over a temporary triangle with no user pointer).
const PhysicsMaterial* MaterialOf(const btCollisionObjectWrapper* wrapper) {
    if (const void* p = wrapper->getCollisionShape()->getUserPointer())
        return &static_cast<const Collider*>(p)->material();
    const btCollisionObject* object = wrapper->getCollisionObject();
    if (object->getUserIndex() == kColliderObject)
        return &static_cast<const Collider*>(object->getUserPointer())->material();
    if (object->getUserIndex() == kBodyObject) {
        const auto* body = static_cast<const RigidBody*>(object->getUserPointer());
        if (!body->colliders().empty()) return &body->colliders().front()->material();
    }
    return nullptr;
}

// Bullet's hook for contact points of objects that ask for custom materials (all of ours).
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                      const btCollisionObjectWrapper* b, int, int) {
    const PhysicsMaterial* ma = MaterialOf(a);
    const PhysicsMaterial* mb = MaterialOf(b);
    if (ma == nullptr || mb == nullptr) return false;
    point.m_combinedFriction = PhysicsMaterial::CombinedFriction(*ma, *mb);
    point.m_combinedRestitution = PhysicsMaterial::CombinedBounciness(*ma, *mb);
    return true;
}

void StandalonePose(const Collider& c, Vec3& position, Quat& rotation) {
    const GameObject& o = c.object();
    position = c.center == Vec3(0.0f) ? o.position() : o.TransformPoint(c.center);
    rotation = o.rotation();
}

bool HasListener(const GameObject& object, StepMask step) {
    for (const auto& c : object.components()) {
        if ((c->type().steps & step) != 0) return true;
    }
    return false;
}

}  // namespace

PhysicsWorld::PhysicsWorld(PhysicsSettings settings) : settings_(settings) {
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    world_->setGravity(ToBt(settings_.gravity));
    world_->getSolverInfo().m_numIterations = std::max(1, settings_.solverIterations);
    // Static colliders are moved only by SyncStandalone, which updates their bounds itself.
    world_->setForceUpdateAllAabbs(false);
    // A plain function without state: every world may install it.
    gContactAddedCallback = &CombineMaterials;
}

PhysicsWorld::~PhysicsWorld() {
    // Normally every component has left already (the engine destroys its scenes before its systems).
    for (RigidBody* b : bodies_) {
        if (b->inBullet_) world_->removeRigidBody(b->body_.get());
        b->inBullet_ = false;
        b->world_ = nullptr;
    }
    for (Side& s : slots_) {
        if (s.sequence == 0) continue;
        Collider& c = *s.collider;
        if (c.inBullet_) world_->removeCollisionObject(c.standalone_.get());
        c.inBullet_ = false;
        c.sequence_ = 0;
        c.world_ = nullptr;
    }
}

void PhysicsWorld::SetGravity(const Vec3& gravity) {
    settings_.gravity = gravity;
    world_->setGravity(ToBt(gravity));
    for (RigidBody* b : bodies_) b->ApplyGravity();
}

// ----- registration -----

RigidBody* PhysicsWorld::FindBody(const GameObject& object) const {
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* body = dynamic_cast<RigidBody*>(c.get());
            if (body != nullptr && body->world_ == this && body->IsRegistered()) return body;
        }
    }
    return nullptr;
}

void PhysicsWorld::AddCollider(Collider& c) {
    if (c.IsRegistered()) return;
    const GameObject& o = c.object();
    PhysicsMaterial m;
    m.friction = std::max(0.0f, c.friction);
    m.bounciness = std::clamp(c.bounciness, 0.0f, 1.0f);
    if (!PhysicsMaterial::ParseCombine(c.frictionCombine, m.frictionCombine))
        Log::Warning("collider on '", o.Path(), "': unknown frictionCombine '", c.frictionCombine,
                     "', using Average");
    if (!PhysicsMaterial::ParseCombine(c.bounceCombine, m.bounceCombine))
        Log::Warning("collider on '", o.Path(), "': unknown bounceCombine '", c.bounceCombine,
                     "', using Average");
    c.material_ = m;
    c.shape_ = c.CreateShape(o.lossyScale());
    if (!c.shape_) return;  // CreateShape said why
    c.shape_->setUserPointer(&c);

    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    c.slot_ = slot;
    c.sequence_ = nextSequence_++;
    ++liveColliders_;
    Attach(c);
}

void PhysicsWorld::Attach(Collider& c) {
    RigidBody* body = FindBody(c.object());
    c.body_ = body;
    Side& s = slots_[c.slot_];
    s = Side{};
    s.collider = &c;
    s.body = body;
    s.colliderHandle = c.handle();
    s.object = c.object().handle();
    if (body != nullptr) {
        s.bodyHandle = body->handle();
        if (&body->object() != &c.object()) s.bodyObject = body->object().handle();
        body->attached_.push_back(&c);
    }
    s.sequence = c.sequence_;
    s.trigger = c.isTrigger;

    c.joined_ = body != nullptr && !c.isTrigger && c.CanJoinBody();
    if (c.joined_) {
        MarkDirty(*body);
        return;
    }
    if (body != nullptr && !c.isTrigger)
        Log::Warning("collider on '", c.object().Path(), "' cannot move with the body on '",
                     body->object().Path(), "'; it follows its object as a static shape");
    c.following_ = false;
    pendingStandalones_.push_back(&c);
    dirty_ = true;
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    if (!c.IsRegistered()) return;
    Engine& engine = c.engine();
    // The pairs it was part of end now; their events go out once the bookkeeping is done.
    std::vector<Event> owed;
    for (const Pair& p : pairs_) {
        if (p.slots[0] == c.slot_ || p.slots[1] == c.slot_)
            owed.push_back(MakeEvent(p.trigger ? EventKind::Exit : EventKind::End, p));
    }
    if (!owed.empty())
        std::erase_if(pairs_, [&](const Pair& p) { return p.slots[0] == c.slot_ || p.slots[1] == c.slot_; });

    if (RigidBody* body = c.body_) {
        if (c.joined_) {
            // Its shape is in the body's: the body leaves Bullet until it is rebuilt without it.
            TakeOutOfBullet(*body);
            MarkDirty(*body);
        }
        std::erase(body->attached_, &c);
    }
    if (!c.joined_) RemoveStandalone(c);
    c.body_ = nullptr;
    c.joined_ = false;
    c.shape_.reset();
    slots_[c.slot_] = Side{};
    freeSlots_.push_back(c.slot_);
    c.sequence_ = 0;
    --liveColliders_;

    for (const Event& e : owed) Deliver(engine, e);
}

void PhysicsWorld::Reattach(Collider& c) {
    RemoveCollider(c);
    if (c.IsActiveAndEnabled() && !c.object().IsDestroying()) AddCollider(c);
}

void PhysicsWorld::AddBody(RigidBody& b) {
    if (b.IsRegistered()) return;
    GameObject& o = b.object();
    b.empty_ = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b.empty_.get(), btVector3(0, 0, 0));
    b.body_ = std::make_unique<btRigidBody>(info);
    btRigidBody& rb = *b.body_;
    rb.setUserIndex(kBodyObject);
    rb.setUserPointer(&b);
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    const btTransform t = ToBt(o.position(), o.rotation());
    rb.setWorldTransform(t);
    rb.setInterpolationWorldTransform(t);
    b.lastPosition_ = o.position();
    b.lastRotation_ = o.rotation();
    // The velocity fields, as data, give the starting velocities.
    const Vec3 v = b.velocity;
    const Vec3 w = b.angularVelocity;
    b.applied_ = RigidBody::Applied{};
    b.ApplySettings(true);
    if (!b.appliedKinematic_) {
        rb.setLinearVelocity(ToBt(v));
        rb.setAngularVelocity(ToBt(w));
    }
    b.MirrorVelocities();
    bodies_.push_back(&b);
    MarkDirty(b);

    // Colliders below that were static (or belonged to a body further up) now belong to this one.
    for (Collider* c : o.GetComponentsInChildren<Collider>()) {
        if (c->world_ == this && c->IsRegistered() && c->body_ != &b && FindBody(c->object()) == &b)
            Reattach(*c);
    }
}

void PhysicsWorld::RemoveBody(RigidBody& b) {
    if (!b.IsRegistered()) return;
    if (b.inBullet_) world_->removeRigidBody(b.body_.get());
    b.inBullet_ = false;
    std::unique_ptr<btRigidBody> gone = std::move(b.body_);  // unregistered from here on
    std::erase(bodies_, &b);
    std::erase(dirtyBodies_, &b);
    b.dirty_ = false;
    // Its colliders go to the next body up, or become static.
    const std::vector<Collider*> attached = b.attached_;
    for (Collider* c : attached) {
        if (c->IsRegistered() && c->body_ == &b) Reattach(*c);
    }
    b.attached_.clear();
    b.solids_.clear();
    b.compound_.reset();
}

void PhysicsWorld::MarkDirty(RigidBody& b) {
    dirty_ = true;
    if (b.dirty_ || !b.IsRegistered()) return;
    b.dirty_ = true;
    dirtyBodies_.push_back(&b);
}

void PhysicsWorld::TakeOutOfBullet(RigidBody& b) {
    if (!b.IsRegistered()) return;
    if (b.inBullet_) world_->removeRigidBody(b.body_.get());
    b.inBullet_ = false;
    b.body_->setCollisionShape(b.empty_.get());
    b.compound_.reset();
    b.solids_.clear();
}

void PhysicsWorld::Flush() {
    if (!dirty_) return;
    dirty_ = false;
    for (std::size_t i = 0; i < dirtyBodies_.size(); ++i) {
        RigidBody* b = dirtyBodies_[i];
        b->dirty_ = false;
        if (b->IsRegistered()) RebuildBody(*b);
    }
    dirtyBodies_.clear();
    for (Collider* c : pendingStandalones_) {
        if (c->IsRegistered() && !c->joined_ && !c->inBullet_) AddStandalone(*c);
    }
    pendingStandalones_.clear();
}

void PhysicsWorld::RebuildBody(RigidBody& b) {
    TakeOutOfBullet(b);
    for (Collider* c : b.attached_) {
        if (c->joined_) b.solids_.push_back(c);
    }
    btRigidBody& rb = *b.body_;
    btCollisionShape* shape = b.empty_.get();
    if (b.solids_.size() == 1 && &b.solids_[0]->object() == &b.object() &&
        b.solids_[0]->center == Vec3(0.0f)) {
        shape = b.solids_[0]->shape_.get();
    } else if (!b.solids_.empty()) {
        // Child placements relative to the body, in world units (the scale is in the child shapes).
        const GameObject& bo = b.object();
        const Quat toBody = glm::inverse(bo.rotation());
        const Vec3 origin = bo.position();
        b.compound_ =
            std::make_unique<btCompoundShape>(b.solids_.size() > 8, static_cast<int>(b.solids_.size()));
        for (Collider* c : b.solids_) {
            const GameObject& co = c->object();
            const Vec3 p = toBody * (co.TransformPoint(c->center) - origin);
            const Quat r = glm::normalize(toBody * co.rotation());
            b.compound_->addChildShape(ToBt(p, r), c->shape_.get());
        }
        shape = b.compound_.get();
    }
    rb.setCollisionShape(shape);
    b.ApplyMassProperties();
    b.ApplyGravity();
    b.ApplyContinuous();
    world_->addRigidBody(&rb, kBodyGroup, b.solids_.empty() ? 0 : kEverything);
    b.inBullet_ = true;
    rb.activate(true);
}

void PhysicsWorld::AddStandalone(Collider& c) {
    Vec3 p;
    Quat r;
    StandalonePose(c, p, r);
    const btTransform t = ToBt(p, r);
    if (c.isTrigger) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(c.shape_.get());
        object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                  btCollisionObject::CF_STATIC_OBJECT);
        object->setWorldTransform(t);
        object->setInterpolationWorldTransform(t);
        object->setUserIndex(kColliderObject);
        object->setUserPointer(&c);
        world_->addCollisionObject(object.get(), c.body_ != nullptr ? kBodyTriggerGroup : kStaticTriggerGroup,
                                   c.body_ != nullptr ? kEverything : kStaticMask);
        c.standalone_ = std::move(object);
    } else {
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, c.shape_.get(), btVector3(0, 0, 0));
        info.m_startWorldTransform = t;
        auto body = std::make_unique<btRigidBody>(info);
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        body->setUserIndex(kColliderObject);
        body->setUserPointer(&c);
        world_->addRigidBody(body.get(), kStaticSolidGroup, kStaticMask);
        c.standalone_ = std::move(body);
    }
    c.inBullet_ = true;
    c.following_ = false;
    c.lastPosition_ = p;
    c.lastRotation_ = r;
    standalones_.push_back(&c);
}

void PhysicsWorld::RemoveStandalone(Collider& c) {
    std::erase(pendingStandalones_, &c);
    if (c.inBullet_) {
        std::erase(standalones_, &c);
        if (auto* body = btRigidBody::upcast(c.standalone_.get()))
            world_->removeRigidBody(body);
        else
            world_->removeCollisionObject(c.standalone_.get());
    }
    c.inBullet_ = false;
    c.following_ = false;
    c.standalone_.reset();
}

void PhysicsWorld::SyncStandalone(Collider& c) {
    Vec3 p;
    Quat r;
    StandalonePose(c, p, r);
    if (p == c.lastPosition_ && r == c.lastRotation_) return;
    c.lastPosition_ = p;
    c.lastRotation_ = r;
    const btTransform t = ToBt(p, r);
    btCollisionObject& object = *c.standalone_;
    if (c.isTrigger) {
        object.setWorldTransform(t);
        world_->updateSingleAabb(&object);
        return;
    }
    auto& body = static_cast<btRigidBody&>(object);
    if (!c.following_) {
        // From now on Bullet moves it as a kinematic object, so that what it pushes gets its velocity.
        world_->removeRigidBody(&body);
        body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                               btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(DISABLE_DEACTIVATION);
        world_->addRigidBody(&body, kStaticSolidGroup, kStaticMask);
        c.following_ = true;
    }
    body.setWorldTransform(t);
}

// ----- stepping -----

void PhysicsWorld::PhysicsStep(Engine& engine, float step) {
    Flush();
    SyncBodiesBefore();
    world_->stepSimulation(step, 0, step);
    CopyBodiesAfter();
    GatherContacts();
    DiffPairs();
    // Index loop over the snapshot: handlers never change events_ (what they end is delivered from
    // lists of its own).
    for (std::size_t i = 0; i < events_.size(); ++i) Deliver(engine, events_[i]);
}

void PhysicsWorld::SyncBodiesBefore() {
    for (RigidBody* b : bodies_) {
        b->ApplySettings(false);
        btRigidBody& rb = *b->body_;
        const GameObject& o = b->object();
        const Vec3 p = o.position();
        const Quat r = o.rotation();
        if (p != b->lastPosition_ || r != b->lastRotation_) {
            const btTransform t = ToBt(p, r);
            rb.setWorldTransform(t);
            if (!b->appliedKinematic_) {
                // Moved by code: a teleport.
                rb.setInterpolationWorldTransform(t);
                rb.activate(true);
            }
            b->lastPosition_ = p;
            b->lastRotation_ = r;
        }
        b->preStepVelocity_ = ToVec(rb.getLinearVelocity());
    }
    for (Collider* c : standalones_) SyncStandalone(*c);
}

void PhysicsWorld::CopyBodiesAfter() {
    for (RigidBody* b : bodies_) {
        btRigidBody& rb = *b->body_;
        if (!b->appliedKinematic_ && rb.isActive()) {
            GameObject& o = b->object();
            const btTransform& t = rb.getWorldTransform();
            o.SetPositionAndRotation(ToVec(t.getOrigin()), ToQuat(t.getRotation()));
            // What the object reads back, so that only a move by code counts as a teleport.
            b->lastPosition_ = o.position();
            b->lastRotation_ = o.rotation();
        }
        b->MirrorVelocities();
    }
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject& object, int childIndex) const {
    if (object.getUserIndex() == kColliderObject) return static_cast<Collider*>(object.getUserPointer());
    if (object.getUserIndex() != kBodyObject) return nullptr;
    const auto* body = static_cast<const RigidBody*>(object.getUserPointer());
    if (body->solids_.empty()) return nullptr;
    if (body->compound_ && object.getCollisionShape() == body->compound_.get()) {
        if (childIndex < 0 || childIndex >= static_cast<int>(body->solids_.size())) return nullptr;
        return body->solids_[static_cast<std::size_t>(childIndex)];
    }
    return body->solids_.front();
}

bool PhysicsWorld::IsStaticSolid(const Collider& c) const {
    return !c.isTrigger && (!c.joined_ || c.body_->appliedKinematic_);
}

void PhysicsWorld::GatherContacts() {
    rawPoints_.clear();
    entries_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0) continue;
        const btManifoldPoint& first = m->getContactPoint(0);
        Collider* c0 = ColliderOf(*m->getBody0(), first.m_index0);
        Collider* c1 = ColliderOf(*m->getBody1(), first.m_index1);
        if (c0 == nullptr || c1 == nullptr || c0 == c1) continue;
        if (c0->body_ != nullptr && c0->body_ == c1->body_)
            continue;  // a body's trigger inside its own shape
        const bool trigger = c0->isTrigger || c1->isTrigger;
        if (!trigger && IsStaticSolid(*c0) && IsStaticSolid(*c1)) continue;
        const bool flip = c0->sequence_ > c1->sequence_;
        const float limit = trigger ? 0.0f : kContactOffset;
        const auto begin = static_cast<std::uint32_t>(rawPoints_.size());
        bool touching = false;
        for (int k = 0; k < count; ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            if (pt.getDistance() > limit) continue;
            touching = true;
            if (trigger) break;
            const Vec3 normal = ToVec(pt.m_normalWorldOnB);
            rawPoints_.push_back(
                RawPoint{0.5f * (ToVec(pt.m_positionWorldOnA) + ToVec(pt.m_positionWorldOnB)),
                         flip ? -normal : normal, pt.getDistance()});
        }
        if (!touching) continue;
        const Collider* lo = flip ? c1 : c0;
        const Collider* hi = flip ? c0 : c1;
        Entry e;
        e.key = (static_cast<std::uint64_t>(lo->sequence_) << 32) | hi->sequence_;
        e.slots[0] = lo->slot_;
        e.slots[1] = hi->slot_;
        e.order = static_cast<std::uint32_t>(entries_.size());
        e.pointBegin = begin;
        e.pointCount = static_cast<std::uint32_t>(rawPoints_.size()) - begin;
        e.flip = flip;
        entries_.push_back(e);
    }
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.key != b.key ? a.key < b.key : a.order < b.order;
    });
    // One pair per key, its points contiguous.
    merged_.clear();
    points_.clear();
    for (std::size_t i = 0; i < entries_.size();) {
        Pair p;
        p.key = entries_[i].key;
        p.slots[0] = entries_[i].slots[0];
        p.slots[1] = entries_[i].slots[1];
        p.pointBegin = static_cast<std::uint32_t>(points_.size());
        p.told = 0;
        p.trigger = slots_[p.slots[0]].trigger || slots_[p.slots[1]].trigger;
        for (; i < entries_.size() && entries_[i].key == p.key; ++i) {
            const Entry& e = entries_[i];
            points_.insert(points_.end(), rawPoints_.begin() + e.pointBegin,
                           rawPoints_.begin() + e.pointBegin + e.pointCount);
        }
        p.pointCount = static_cast<std::uint32_t>(points_.size()) - p.pointBegin;
        merged_.push_back(p);
    }
}

void PhysicsWorld::DiffPairs() {
    events_.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < pairs_.size() || j < merged_.size()) {
        if (j == merged_.size() || (i < pairs_.size() && pairs_[i].key < merged_[j].key)) {
            events_.push_back(MakeEvent(pairs_[i].trigger ? EventKind::Exit : EventKind::End, pairs_[i]));
            ++i;
        } else if (i == pairs_.size() || merged_[j].key < pairs_[i].key) {
            events_.push_back(
                MakeEvent(merged_[j].trigger ? EventKind::Enter : EventKind::Begin, merged_[j]));
            ++j;
        } else {
            merged_[j].told = pairs_[i].told;
            events_.push_back(
                MakeEvent(merged_[j].trigger ? EventKind::StayInside : EventKind::Stay, merged_[j]));
            ++i;
            ++j;
        }
    }
    std::swap(pairs_, merged_);
}

PhysicsWorld::Event PhysicsWorld::MakeEvent(EventKind kind, const Pair& pair) const {
    Event e;
    e.kind = kind;
    e.key = pair.key;
    e.told = pair.told;
    e.sides[0] = slots_[pair.slots[0]];
    e.sides[1] = slots_[pair.slots[1]];
    const bool owed = Owed(kind);
    e.pointBegin = pair.pointBegin;
    e.pointCount = owed ? 0 : pair.pointCount;
    auto velocityOf = [](const Side& s) { return s.body != nullptr ? s.body->preStepVelocity_ : Vec3(0.0f); };
    e.relativeVelocity = owed ? Vec3(0.0f) : velocityOf(e.sides[0]) - velocityOf(e.sides[1]);
    return e;
}

const PhysicsWorld::Pair* PhysicsWorld::FindPair(std::uint64_t key) const {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const Pair& p, std::uint64_t k) { return p.key < k; });
    return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

PhysicsWorld::Pair* PhysicsWorld::FindPair(std::uint64_t key) {
    return const_cast<Pair*>(static_cast<const PhysicsWorld*>(this)->FindPair(key));
}

// ----- delivery -----

bool PhysicsWorld::Owed(EventKind kind) {
    return kind == EventKind::End || kind == EventKind::Exit;
}

void PhysicsWorld::Deliver(Engine& engine, const Event& event) {
    const bool owed = Owed(event.kind);
    for (int side = 0; side < 2; ++side) {
        if (owed) {
            // An end reaches only the sides that heard the begin.
            if ((event.told & (1u << side)) == 0) continue;
        } else {
            Pair* pair = FindPair(event.key);
            if (pair == nullptr) return;  // a handler ended it
            pair->told |= static_cast<std::uint8_t>(1u << side);
        }
        DeliverSide(engine, event, side);
    }
}

void PhysicsWorld::DeliverSide(Engine& engine, const Event& event, int side) {
    const Side& me = event.sides[side];
    const Side& other = event.sides[1 - side];
    StepMask step = 0;
    switch (event.kind) {
        case EventKind::Begin:
            step = kStepContactBegin;
            break;
        case EventKind::Stay:
            step = kStepContactStay;
            break;
        case EventKind::End:
            step = kStepContactEnd;
            break;
        case EventKind::Enter:
            step = kStepTriggerEnter;
            break;
        case EventKind::StayInside:
            step = kStepTriggerStay;
            break;
        case EventKind::Exit:
            step = kStepTriggerExit;
            break;
    }
    GameObject* targets[2] = {me.object.Get(), me.bodyObject.Get()};
    bool anyone = false;
    for (GameObject* t : targets) {
        if (t != nullptr && t->activeInHierarchy() && !t->IsDestroying() && HasListener(*t, step))
            anyone = true;
    }
    if (!anyone) return;

    const bool owed = Owed(event.kind);
    const bool trigger = step == kStepTriggerEnter || step == kStepTriggerStay || step == kStepTriggerExit;
    // One record per nesting depth: a handler may end pairs, whose events are delivered inside it.
    const auto depth = static_cast<std::size_t>(depth_);
    Contact* contact = nullptr;
    TriggerContact* triggerContact = nullptr;
    if (trigger) {
        if (triggerContacts_.size() <= depth) triggerContacts_.push_back(std::make_unique<TriggerContact>());
        triggerContact = triggerContacts_[depth].get();
        triggerContact->other = other.object;
        triggerContact->otherCollider = other.colliderHandle;
        triggerContact->collider = me.colliderHandle;
        triggerContact->otherBody = other.bodyHandle;
    } else {
        if (contacts_.size() <= depth) contacts_.push_back(std::make_unique<Contact>());
        contact = contacts_[depth].get();
        contact->other = other.object;
        contact->otherCollider = other.colliderHandle;
        contact->collider = me.colliderHandle;
        contact->otherBody = other.bodyHandle;
        contact->points.clear();
        const float sign = side == 0 ? 1.0f : -1.0f;
        Vec3 sum(0.0f);
        for (std::uint32_t k = 0; k < event.pointCount; ++k) {
            const RawPoint& p = points_[event.pointBegin + k];
            contact->points.push_back(ContactPoint{p.point, sign * p.normal, p.separation});
            sum += p.normal;
        }
        const float length = glm::length(sum);
        contact->normal = length > 1e-6f ? sign * sum / length : Vec3(0.0f);
        contact->relativeVelocity = sign * event.relativeVelocity;
    }

    ++depth_;
    for (GameObject* t : targets) {
        if (t == nullptr || !t->activeInHierarchy() || t->IsDestroying()) continue;
        engine.ForEachWithStep(*t, step, [&](Component& c) {
            if (!owed && FindPair(event.key) == nullptr) return;
            switch (event.kind) {
                case EventKind::Begin:
                    c.OnContactBegin(*contact);
                    break;
                case EventKind::Stay:
                    c.OnContactStay(*contact);
                    break;
                case EventKind::End:
                    c.OnContactEnd(*contact);
                    break;
                case EventKind::Enter:
                    c.OnTriggerEnter(*triggerContact);
                    break;
                case EventKind::StayInside:
                    c.OnTriggerStay(*triggerContact);
                    break;
                case EventKind::Exit:
                    c.OnTriggerExit(*triggerContact);
                    break;
            }
        });
        if (!owed && FindPair(event.key) == nullptr) break;
    }
    --depth_;
}

// ----- queries -----

namespace {

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, bool triggers)
        : ClosestRayResultCallback(from, to), hitTriggers(triggers) {
        m_collisionFilterGroup = kQueryGroup;
        m_collisionFilterMask = kEverything;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex() != kBodyObject && o->getUserIndex() != kColliderObject) return false;
        return hitTriggers || o->hasContactResponse();
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Inside a compound the shape info names the child.
        childIndex = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    bool hitTriggers;
    int childIndex = -1;
};

}  // namespace

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                           bool hitTriggers) {
    Flush();
    const float length = glm::length(direction);
    if (!(length > 1e-12f) || !(maxDistance > 0.0f)) return false;
    const Vec3 to = origin + direction / length * maxDistance;
    ClosestRay ray(ToBt(origin), ToBt(to), hitTriggers);
    world_->rayTest(ToBt(origin), ToBt(to), ray);
    if (!ray.hasHit()) return false;
    Collider* c = ColliderOf(*ray.m_collisionObject, ray.childIndex);
    if (c == nullptr) return false;
    hit.object = c->object().handle();
    hit.collider = c->handle();
    hit.body = c->body_ != nullptr ? Handle<Component>(c->body_) : Handle<Component>();
    hit.point = ToVec(ray.m_hitPointWorld);
    const Vec3 n = ToVec(ray.m_hitNormalWorld);
    hit.normal = glm::length(n) > 0.0f ? glm::normalize(n) : n;
    hit.distance = ray.m_closestHitFraction * maxDistance;
    return true;
}

void PhysicsWorld::OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out,
                                 bool includeTriggers) {
    Flush();
    out.clear();
    if (!(radius > 0.0f)) return;
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));

    struct Collect : btCollisionWorld::ContactResultCallback {
        Collect(const PhysicsWorld& w, const btCollisionObject& p, bool t, std::vector<Collider*>& o)
            : world(w), probe(p), triggers(t), out(o) {
            m_collisionFilterGroup = kQueryGroup;
            m_collisionFilterMask = kEverything;
        }
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            if (!ContactResultCallback::needsCollision(proxy)) return false;
            const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return triggers || o->hasContactResponse();
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                                 const btCollisionObjectWrapper* b, int, int indexB) override {
            if (cp.getDistance() > 0.0f) return 0;
            const bool aIsProbe = a->getCollisionObject() == &probe;
            const btCollisionObject* other = aIsProbe ? b->getCollisionObject() : a->getCollisionObject();
            if (Collider* c = world.ColliderOf(*other, aIsProbe ? indexB : indexA)) out.push_back(c);
            return 0;
        }
        const PhysicsWorld& world;
        const btCollisionObject& probe;
        bool triggers;
        std::vector<Collider*>& out;
    };
    Collect collect(*this, probe, includeTriggers, out);
    world_->contactTest(&probe, collect);
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->sequence_ < b->sequence_; });
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace Zarno
