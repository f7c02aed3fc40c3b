/*
 * Answers ray and sphere questions against a Bullet collision world and translates the Bullet
 * objects it finds back into colliders. Two callback types do the filtering: each first applies
 * Bullet's group and mask test, then drops objects without contact response unless triggers were
 * asked for. The attachment maps an object plus a child index to a collider, which tells the
 * shapes of one compound body apart.
 */
#include "platform/physics/PhysicsQueries.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletAttachment.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionFilter.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace Zarno {

using namespace PhysicsDetail;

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
        // Objects that stand for neither a body nor a collider are passed over, so they can't
        // block the ray.
        if (o->getUserIndex() != kBodyObject && o->getUserIndex() != kColliderObject) return false;
        return hitTriggers || o->hasContactResponse();
    }
    // Bullet calls this again when it finds a nearer hit, so the child index is overwritten each
    // time and ends up describing the closest one.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Inside a compound the shape info names the child.
        childIndex = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    bool hitTriggers;
    int childIndex = -1;
};

struct CollectOverlaps : btCollisionWorld::ContactResultCallback {
    CollectOverlaps(const BulletAttachment& a, const btCollisionObject& p, bool t, std::vector<Collider*>& o)
        : attachment(a), probe(p), triggers(t), out(o) {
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
        // Bullet also reports points with a small positive gap; only touching or penetrating ones
        // count as overlap.
        if (cp.getDistance() > 0.0f) return 0;
        // The probe can be either side of the pair, so the other side is looked up with its own
        // index.
        const bool aIsProbe = a->getCollisionObject() == &probe;
        const btCollisionObject* other = aIsProbe ? b->getCollisionObject() : a->getCollisionObject();
        if (Collider* c = attachment.ColliderOf(*other, aIsProbe ? indexB : indexA)) out.push_back(c);
        return 0;
    }
    const BulletAttachment& attachment;
    const btCollisionObject& probe;
    bool triggers;
    std::vector<Collider*>& out;
};

}  // namespace

PhysicsQueries::PhysicsQueries(btCollisionWorld& world, const BulletAttachment& attachment)
    : world_(world), attachment_(attachment) {}

bool PhysicsQueries::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                             bool hitTriggers) const {
    const float length = glm::length(direction);
    // The negated comparisons also reject NaN. When the method returns false, hit is left
    // untouched.
    if (!(length > 1e-12f) || !(maxDistance > 0.0f)) return false;
    // The direction is normalised here: (0, 0, 2) with maxDistance 10 ends 10 m away, not 20.
    const Vec3 to = origin + direction / length * maxDistance;
    ClosestRay ray(ToBt(origin), ToBt(to), hitTriggers);
    world_.rayTest(ToBt(origin), ToBt(to), ray);
    if (!ray.hasHit()) return false;
    Collider* c = attachment_.ColliderOf(*ray.m_collisionObject, ray.childIndex);
    if (c == nullptr) return false;
    hit.object = c->object().handle();
    hit.collider = c->handle();
    RigidBody* body = c->attachedRigidBody();
    hit.body = body != nullptr ? Handle<Component>(body) : Handle<Component>();
    hit.point = ToVec(ray.m_hitPointWorld);
    const Vec3 n = ToVec(ray.m_hitNormalWorld);
    // A zero normal is passed on as it is, since normalising it would give NaN.
    hit.normal = glm::length(n) > 0.0f ? glm::normalize(n) : n;
    // The fraction runs from 0 to 1 along the segment: 0.25 of a 10 m ray is 2.5 m.
    hit.distance = ray.m_closestHitFraction * maxDistance;
    return true;
}

void PhysicsQueries::OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out,
                                   bool includeTriggers) const {
    out.clear();
    // out is already empty here, so a zero, negative or NaN radius yields no colliders.
    if (!(radius > 0.0f)) return;
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    CollectOverlaps collect(attachment_, probe, includeTriggers, out);
    world_.contactTest(&probe, collect);
    // A collider is collected once per contact point. Sorting by sequence puts its repeats side by
    // side, as std::unique needs, and makes the result independent of Bullet's order.
    std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) {
        return BulletAttachment::SequenceOf(*a) < BulletAttachment::SequenceOf(*b);
    });
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace Zarno
