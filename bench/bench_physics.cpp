// One fixed physics step of an arena: 200 dynamic balls and boxes resting and jostling on a ground
// among 20 static walls and 10 trigger volumes. Ours runs a whole engine frame of one step (field
// polling, placements synced both ways, contacts gathered and dispatched to components that listen);
// bare is the same bodies in a Bullet world of the same configuration, stepped directly.
// At scale: 2,000 boxes resting on a ground with no component listening, all awake or nine in ten
// asleep, the same way on both sides.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

// GCC pairs the replaced operator delete with the malloc inside operator new and warns; they match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Counts the C++ allocations of the process, to show that a steady step makes none through our layer.
namespace {
// Only grows and is not reset, so a reader takes a value before the work and subtracts it
// afterwards. Relaxed order is enough because just the total matters and no other data is
// published through it.
std::atomic<long long> gAllocations{0};
}  // namespace

// Replaces the global allocator for the whole program. The standard array and nothrow forms
// forward here by default and are counted too; memory taken straight from malloc is not.
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be mistaken for running out of memory, so an empty
    // request asks for one byte.
    if (void* p = std::malloc(size != 0 ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// Sized form, which compilers may call when the size is known. It must release with free as well,
// since the memory came from malloc.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace Zarno;

constexpr int kBodies = 200;
// Includes the 4 long walls of the pen, so Layout adds kWalls - 4 = 16 posts.
constexpr int kWalls = 20;
constexpr int kTriggers = 10;
// Steps run in each world's constructor, before any timing, so that the measured steps start from
// bodies that have already dropped and settled.
constexpr int kWarmUpSteps = 150;

// An axis-aligned box given by its centre and its full edge lengths; Bullet wants half extents, so
// the bare worlds halve `size`.
struct BoxLayout {
    Vec3 position;
    Vec3 size;
};

// The arena, shared by both worlds.
struct Layout {
    // Centre at y = -0.5 and 1 m thick, which puts the top face at y = 0; the other heights are
    // measured from there.
    BoxLayout ground{{0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}};
    std::vector<BoxLayout> walls;
    std::vector<BoxLayout> triggers;
    std::vector<Vec3> bodies;  // even indices balls (r 0.3), odd boxes (0.5 m)

    Layout() {
        // A pen of 4 long walls and 16 short posts inside it.
        walls.push_back({{0.0f, 1.0f, -10.0f}, {20.0f, 2.0f, 0.2f}});
        walls.push_back({{0.0f, 1.0f, 10.0f}, {20.0f, 2.0f, 0.2f}});
        walls.push_back({{-10.0f, 1.0f, 0.0f}, {0.2f, 2.0f, 20.0f}});
        walls.push_back({{10.0f, 1.0f, 0.0f}, {0.2f, 2.0f, 20.0f}});
        // A 4 by 4 grid with 5 m between centres: post 5 has i % 4 = 1 and i / 4 = 1 and stands at
        // x = -2.5, z = -2.5. Changing kWalls adds or removes posts in rows of four along z.
        for (int i = 0; i < kWalls - 4; ++i)
            walls.push_back(
                {{-7.5f + 5.0f * static_cast<float>(i % 4), 0.5f, -7.5f + 5.0f * static_cast<float>(i / 4)},
                 {0.3f, 1.0f, 2.0f}});
        // Two rows of five zones, at z = -4 and z = 4. Zone 7 is the third of the second row: x =
        // -8 + 4 * 2 = 0, z = 4.
        for (int i = 0; i < kTriggers; ++i)
            triggers.push_back(
                {{-8.0f + 4.0f * static_cast<float>(i % 5), 0.5f, i < 5 ? -4.0f : 4.0f}, {3.0f, 1.0f, 3.0f}});
        // Rows of 20 along x, ten rows along z, with the second hundred starting 0.8 m higher and
        // shifted 0.4 m in z. Body 137: column 17, row 6, upper hundred, so x = -9 + 15.3 = 6.3, y
        // = 1.3, z = -9 + 10.8 + 0.4 = 2.2. The 0.9 m column step exceeds the 0.6 m ball diameter,
        // so neighbours start apart.
        for (int i = 0; i < kBodies; ++i)
            bodies.push_back(
                {-9.0f + 0.9f * static_cast<float>(i % 20), 0.5f + 0.8f * static_cast<float>(i / 100),
                 -9.0f + 1.8f * static_cast<float>((i / 20) % 10) + 0.4f * static_cast<float>(i / 100)});
    }
};

// Listens to every contact and trigger step, as a game's ball and props would.
class Listener : public Component {
public:
    int events = 0;
    // Begin and stay read the contact's points, adding 4 for a contact with four of them; the
    // other callbacks add a plain 1.
    void OnContactBegin(const Contact& c) override { events += static_cast<int>(c.points.size()); }
    void OnContactStay(const Contact& c) override { events += static_cast<int>(c.points.size()); }
    void OnContactEnd(const Contact&) override { ++events; }
    void OnTriggerEnter(const TriggerContact&) override { ++events; }
    void OnTriggerStay(const TriggerContact&) override { ++events; }
    void OnTriggerExit(const TriggerContact&) override { ++events; }
};

struct OurArena {
    // The lambda is called on the spot because the settings have to be complete when the engine
    // member is constructed, before the constructor body runs.
    Engine engine{[] {
        EngineSettings s;
        s.fixedFrameTime = true;
        // One frame advances time by exactly one physics step, which is what makes RunFrame
        // comparable with a single stepSimulation in the bare world.
        s.frameTime = Time::kFixedStep;
        return s;
    }()};
    // Borrowed: the engine takes over the unique_ptr handed to AddSystem, so this must not be
    // deleted here.
    PhysicsWorld* world = nullptr;

    OurArena() {
        RegisterPhysicsComponents(engine.factory());
        world = engine.AddSystem(std::make_unique<PhysicsWorld>());
        const Layout layout;
        engine.BeginConstruction();
        // Makes a box with a collider but no RigidBody. Only zones get a Listener; contacts with
        // the ground and walls are heard by the bodies' own listeners.
        auto box = [&](const BoxLayout& layout, const char* name, bool trigger) {
            GameObject* o = engine.CreateObject(name);
            o->SetLocalPosition(layout.position);
            auto* c = o->AddComponent<BoxCollider>();
            c->size = layout.size;
            c->isTrigger = trigger;
            if (trigger) o->AddComponent<Listener>();
        };
        box(layout.ground, "ground", false);
        for (const BoxLayout& w : layout.walls) box(w, "wall", false);
        for (const BoxLayout& t : layout.triggers) box(t, "zone", true);
        for (int i = 0; i < kBodies; ++i) {
            GameObject* o = engine.CreateObject("body");
            o->SetLocalPosition(layout.bodies[static_cast<std::size_t>(i)]);
            auto* rb = o->AddComponent<RigidBody>();
            rb->sleepThreshold = 0.0f;  // keep every body simulating
            rb->angularSleepThreshold = 0.0f;
            if (i % 2 == 0)
                o->AddComponent<SphereCollider>()->radius = 0.3f;
            else
                o->AddComponent<BoxCollider>()->size = Vec3(0.5f);
            o->AddComponent<Listener>();
        }
        engine.EndConstruction();
        // Runs inside the constructor, so allocations made while the scene settles fall before the
        // count that PhysicsStep_ours starts from.
        for (int i = 0; i < kWarmUpSteps; ++i) engine.RunFrame();
    }
};

// The same layout built directly in Bullet. Member order matters: the world holds pointers to the
// four members above it and so must be declared after them and destroyed before them.
struct BareArena {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Bullet does not own shapes or bodies, so these vectors do. They hold pointers to heap
    // objects, which therefore keep their address when a vector grows.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    BareArena() {
        // Set explicitly because Bullet's own default is -10.
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        const Layout layout;
        auto boxShape = [&](const Vec3& size) {
            const btVector3 half(0.5f * size.x, 0.5f * size.y, 0.5f * size.z);
            auto shape = std::make_unique<btBoxShape>(half);
            // The margin is capped at half the smallest half extent so that it cannot swallow a
            // thin box. A 0.2 m wall has a half extent of 0.1, giving 0.05, so 0.04 stands; only
            // boxes thinner than 0.16 m get less.
            shape->setMargin(std::min(0.04f, 0.5f * half[half.minAxis()]));
            shapes.push_back(std::move(shape));
            return shapes.back().get();
        };
        auto place = [](const Vec3& p) {
            return btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
        };
        auto staticBox = [&](const BoxLayout& layout) {
            // Mass 0 makes the body static. With no motion state, the start transform below is
            // what places it.
            btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, boxShape(layout.size));
            info.m_startWorldTransform = place(layout.position);
            auto body = std::make_unique<btRigidBody>(info);
            world.addRigidBody(body.get());
            objects.push_back(std::move(body));
        };
        staticBox(layout.ground);
        for (const BoxLayout& w : layout.walls) staticBox(w);
        for (const BoxLayout& t : layout.triggers) {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(boxShape(t.size));
            object->setWorldTransform(place(t.position));
            // Overlaps are still detected, but the solver applies no push, so bodies pass through
            // the zone.
            object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                      btCollisionObject::CF_STATIC_OBJECT);
            // The mask leaves out the static group, so zones form no pairs with the ground, the
            // walls or each other, only with moving bodies.
            world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            objects.push_back(std::move(object));
        }
        // One sphere and one cube serve all 200 bodies, as Bullet lets bodies share a shape.
        auto sphere = std::make_unique<btSphereShape>(0.3f);
        btCollisionShape* ball = sphere.get();
        shapes.push_back(std::move(sphere));
        btCollisionShape* cube = boxShape(Vec3(0.5f));
        for (int i = 0; i < kBodies; ++i) {
            btCollisionShape* shape = i % 2 == 0 ? ball : cube;
            btVector3 inertia;
            // A dynamic body needs its inertia passed in; left at zero, Bullet would treat its
            // rotation as locked.
            shape->calculateLocalInertia(1.0f, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape, inertia);
            info.m_startWorldTransform = place(layout.bodies[static_cast<std::size_t>(i)]);
            info.m_friction = 0.6f;
            auto body = std::make_unique<btRigidBody>(info);
            // Bullet lets a body sleep only when its speed is strictly below the threshold, which
            // zero rules out.
            body->setSleepingThresholds(0.0f, 0.0f);
            body->setDamping(0.0f, 0.05f);
            world.addRigidBody(body.get());
            objects.push_back(std::move(body));
        }
        // With 0 as the maximum of substeps, Bullet takes one step of exactly the time given, with
        // no accumulation or interpolation.
        for (int i = 0; i < kWarmUpSteps; ++i) world.stepSimulation(Time::kFixedStep, 0);
    }
    // Members are destroyed in reverse order, so `objects` goes before `world`. Taking each object
    // out first keeps the world's destructor from touching freed bodies.
    ~BareArena() {
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
};

// Compares: one step of the arena (200 listening bodies), through a whole engine frame and through
// Bullet directly.
void PhysicsStep_ours(benchmark::State& state) {
    OurArena arena;
    // Read after the arena is built and warmed up, so construction is left out of the figure;
    // 3,000 allocations over 1,000 steps would show as 3.
    const long long before = gAllocations.load();
    for (auto _ : state) arena.engine.RunFrame();
    const auto steps = static_cast<double>(state.iterations());
    state.counters["pairs"] = static_cast<double>(arena.world->PairCount());
    state.counters["allocs/step"] = static_cast<double>(gAllocations.load() - before) / steps;
}
BENCHMARK(PhysicsStep_ours)->Unit(benchmark::kMicrosecond);

void PhysicsStep_bare(benchmark::State& state) {
    BareArena arena;
    for (auto _ : state) arena.world.stepSimulation(Time::kFixedStep, 0);
    // The count after the last step. A manifold may hold no contact points, so this is not a count
    // of touching pairs.
    state.counters["manifolds"] = static_cast<double>(arena.dispatcher.getNumManifolds());
}
BENCHMARK(PhysicsStep_bare)->Unit(benchmark::kMicrosecond);

// ---- At scale: 2,000 resting boxes, nobody listening ----

constexpr int kScaleBoxes = 2000;
// 2,000 boxes fill 44 rows of 45, and the last 20 go into a 45th row, making a nearly square
// field.
constexpr int kScaleColumns = 45;
// Leaves a 0.3 m gap between the 0.5 m boxes. Bullet puts touching bodies to sleep only as a
// group, so boxes in contact with one that is kept awake would stay awake too.
constexpr float kScaleSpacing = 0.8f;  // m between box centres

// Centres the grid on the ground: origin = -0.5 * 0.8 * 44 = -17.6, so the outer boxes end at
// 17.85, inside the ground's 20 m half width. Box 100 is column 10, row 2: x = -9.6, z = -16. At y
// = 0.25 a box starts with its underside exactly on the ground.
Vec3 ScaleBoxPosition(int i) {
    const float origin = -0.5f * kScaleSpacing * static_cast<float>(kScaleColumns - 1);
    return {origin + kScaleSpacing * static_cast<float>(i % kScaleColumns), 0.25f,
            origin + kScaleSpacing * static_cast<float>(i / kScaleColumns)};
}

// Whether box i is kept from sleeping: all when `awake`, else one in ten.
bool KeptAwake(int i, bool awake) {
    // Without `awake`, boxes 0, 10, 20 and so on stay awake, 200 of the 2,000. Both worlds ask
    // this, so the same boxes sleep on each side.
    return awake || i % 10 == 0;
}

struct OurBoxes {
    Engine engine{[] {
        EngineSettings s;
        s.fixedFrameTime = true;
        s.frameTime = Time::kFixedStep;
        return s;
    }()};

    explicit OurBoxes(bool awake) {
        RegisterPhysicsComponents(engine.factory());
        engine.AddSystem(std::make_unique<PhysicsWorld>());
        // Only the ground is taken from it; the walls, zones and bodies are not used here.
        const Layout layout;
        engine.BeginConstruction();
        GameObject* ground = engine.CreateObject("ground");
        ground->SetLocalPosition(layout.ground.position);
        ground->AddComponent<BoxCollider>()->size = layout.ground.size;
        for (int i = 0; i < kScaleBoxes; ++i) {
            GameObject* o = engine.CreateObject("box");
            o->SetLocalPosition(ScaleBoxPosition(i));
            auto* rb = o->AddComponent<RigidBody>();
            // The other boxes keep RigidBody's default thresholds and may fall asleep.
            if (KeptAwake(i, awake)) {
                rb->sleepThreshold = 0.0f;
                rb->angularSleepThreshold = 0.0f;
            }
            o->AddComponent<BoxCollider>()->size = Vec3(0.5f);
        }
        engine.EndConstruction();
        // Also the time in which boxes may fall asleep: Bullet's default wait is 2 seconds of
        // rest, so 150 steps suffice only if a step is longer than 1/75 s.
        for (int i = 0; i < kWarmUpSteps; ++i) engine.RunFrame();
    }
};

struct BareBoxes {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    explicit BareBoxes(bool awake) {
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        const Layout layout;
        // Same half extents and margin rule as in BareArena; change both together or the two
        // benchmarks stop using the same kind of box.
        auto boxShape = [&](const Vec3& size) {
            const btVector3 half(0.5f * size.x, 0.5f * size.y, 0.5f * size.z);
            auto shape = std::make_unique<btBoxShape>(half);
            shape->setMargin(std::min(0.04f, 0.5f * half[half.minAxis()]));
            shapes.push_back(std::move(shape));
            return shapes.back().get();
        };
        auto place = [](const Vec3& p) {
            return btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
        };
        btRigidBody::btRigidBodyConstructionInfo groundInfo(0.0f, nullptr, boxShape(layout.ground.size));
        groundInfo.m_startWorldTransform = place(layout.ground.position);
        auto groundBody = std::make_unique<btRigidBody>(groundInfo);
        world.addRigidBody(groundBody.get());
        objects.push_back(std::move(groundBody));
        btCollisionShape* cube = boxShape(Vec3(0.5f));
        btVector3 inertia;
        // Worked out once, since all boxes share this shape and a mass of 1.
        cube->calculateLocalInertia(1.0f, inertia);
        for (int i = 0; i < kScaleBoxes; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, cube, inertia);
            info.m_startWorldTransform = place(ScaleBoxPosition(i));
            info.m_friction = 0.6f;
            auto body = std::make_unique<btRigidBody>(info);
            // Both branches set thresholds because Bullet's defaults, 0.8 and 1.0, are higher and
            // would let boxes sleep at greater speeds.
            if (KeptAwake(i, awake))
                body->setSleepingThresholds(0.0f, 0.0f);
            else
                body->setSleepingThresholds(0.1f, 0.1f);  // RigidBody's default thresholds
            body->setDamping(0.0f, 0.05f);
            world.addRigidBody(body.get());
            objects.push_back(std::move(body));
        }
        for (int i = 0; i < kWarmUpSteps; ++i) world.stepSimulation(Time::kFixedStep, 0);
    }
    // As in BareArena, the objects are destroyed before the world and so have to leave it first.
    ~BareBoxes() {
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
};

// Compares: one step of 2,000 resting boxes (argument 1: all awake, 0: nine in ten asleep), through a
// whole engine frame and through Bullet directly.
void RestingBoxes_ours(benchmark::State& state) {
    // The library may call this function several times while it settles on an iteration count;
    // each call builds and warms up a fresh world outside the timed loop.
    OurBoxes boxes(state.range(0) != 0);
    for (auto _ : state) boxes.engine.RunFrame();
}
BENCHMARK(RestingBoxes_ours)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void RestingBoxes_bare(benchmark::State& state) {
    BareBoxes boxes(state.range(0) != 0);
    for (auto _ : state) boxes.world.stepSimulation(Time::kFixedStep, 0);
}
BENCHMARK(RestingBoxes_bare)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
