#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/PhysicsEvents.h"
#include "platform/physics/ContactDelivery.h"
#include "platform/physics/ContactTracker.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;

namespace Zarno {

class BulletAttachment;
class Collider;
class Component;
class Engine;
class PhysicsQueries;
class RigidBody;

struct PhysicsSettings {
    Vec3 gravity{0.0f, -9.81f, 0.0f};  // m/s²
    int solverIterations = 10;
};

// The first collider a ray meets.
struct RaycastHit {
    ObjectHandle object;         // the collider's object (its tag is the usual test)
    Handle<Component> collider;  // the Collider component
    Handle<Component> body;      // the RigidBody it belongs to; empty when static
    Vec3 point{0.0f};            // world, m
    Vec3 normal{0.0f};           // world surface normal at the point
    float distance = 0.0f;       // from the ray's origin, m
};

// The physics world: a Bullet dynamics world stepped once per engine physics step (0.02 s), after
// the components' physics steps. Each step:
//   1. colliders and bodies enabled since the last step join the world; kinematic bodies and colliders
//      without a body take their objects' placements; dynamic bodies whose objects were moved by code
//      are teleported there;
//   2. one Bullet step of exactly the fixed step;
//   3. dynamic bodies' placements are copied to their objects, their velocities to their fields (a body
//      asleep before and after the step is passed over: Bullet moved nothing);
//   4. contacts are read from the contact manifolds, once per pair of colliders, and sorted by the
//      pair's registration numbers (the order in which the colliders were enabled), so the order of
//      events is the same on every run;
//   5. begin / stay / end (triggers: enter / stay / exit) are delivered, for each pair to the lower-
//      numbered side first. Each side's events go to the components of the collider's object and then,
//      if different, of its body's object.
// Handlers may do anything: the event list is a snapshot, each delivery first checks that the pair
// still exists (begin and stay) and skips objects that are gone or inactive. A collider that leaves
// (disabled, its object deactivated or destroyed, its body disabled) ends its pairs at once, inside
// that call: end / exit go to each side that heard the begin and whose object is still active, and the
// pair's pending begin / stay of this step are dropped. Destruction takes effect at the end of the
// frame, so that is when a destroyed object's pairs end. Time scale 0 runs no steps, so no events. A pair
// counts as touching while some point of it is within kContactOffset; a trigger pair while the shapes
// overlap. Contacts between two static-or-kinematic solids are not reported (a kinematic body on static
// ground has no contact); triggers report every body, kinematic ones included, and no static collider.
class PhysicsWorld : public EngineSystem {
public:
    static constexpr float kContactOffset = 0.01f;  // m

    explicit PhysicsWorld(PhysicsSettings settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void PhysicsStep(Engine& engine, float step) override;

    Vec3 gravity() const { return settings_.gravity; }
    void SetGravity(const Vec3& gravity);

    // The nearest collider along the ray within maxDistance (m); `direction` need not be unit length.
    // Triggers are ignored unless asked for.
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                 bool hitTriggers = false);
    // The colliders that overlap the sphere, in registration order (replaces `out`'s contents).
    void OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out,
                       bool includeTriggers = false);

    // Joins what was enabled since the last step (steps and queries do this themselves).
    void Flush();

    std::size_t ColliderCount() const { return tracker_.Registered(); }
    std::size_t BodyCount() const;
    // Touching pairs and overlapping trigger pairs after the last step.
    std::size_t PairCount() const { return tracker_.PairCount(); }

private:
    friend class Collider;
    friend class RigidBody;

    // Registration, called by the components.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(RigidBody& body);
    void RemoveBody(RigidBody& body);
    // Leaves and joins again, to the body that is now nearest.
    void Reattach(Collider& collider);

    // This step's touching pairs, from the contact manifolds.
    void GatherContacts();
    // The listening steps of a collider's side: its object's and its body's object's.
    static StepMask ListensOf(const ContactTracker::Side& side);
    // Brings every side's listening steps up to date if components with event steps were added since.
    void RefreshListens(const Engine& engine);
    bool ListensKnown(const Engine& engine) const;

    // The world keeps the Bullet world and which colliders take part; its parts do the rest: the
    // attachment unit the Bullet objects, the tracker the pairs and their events, the deliverer the
    // handlers, the queries the rays and overlaps.
    PhysicsSettings settings_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::unique_ptr<BulletAttachment> attachment_;
    std::unique_ptr<PhysicsQueries> queries_;
    ContactTracker tracker_;
    ContactDelivery delivery_;
    std::vector<Collider*> colliders_;      // by contact slot; nullptr where free
    std::vector<std::uint32_t> pairHints_;  // by manifold: where its pair was last found (a search hint)
    // The engine's count of added listeners when the sides' listening steps were last brought up to date.
    std::uint64_t listensStamp_ = ~std::uint64_t{0};
};

}  // namespace Zarno
