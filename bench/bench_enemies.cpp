// Monsters in the largest level of the first theme (Level_meadow_004 by walkable area, 14 m × 46 m with
// six walls): a whole level frame with 50 monsters chasing the ball (their logic, animation, crowd and
// physics; no rendering); the crowd update of those 50 monsters against a bare dtCrowd with the same
// agents and targets; and the level's navigation mesh build.
#include <benchmark/benchmark.h>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/ComponentRegistry.h"
#include "enemies/ZarnoEnemy.h"
#include "level/LevelScene.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneFileLoader.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace {

using namespace Zarno;
using Fendrik::ZarnoEnemy;

constexpr int kMonsters = 50;
constexpr float kFrame = 1.0f / 60.0f;
const std::filesystem::path kAssets = ZARNO_BENCH_ASSETS;

// The shipped assets with the monsters' test clips beside them: idle, run and four 0.5 s attacks that
// play to their end and call OnAttackFinished.
std::filesystem::path AssetRoot() {
    static const std::filesystem::path root = [] {
        const auto dir = std::filesystem::temp_directory_path() / "zarno-bench-enemies";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "benchmonster");
        for (const auto& entry : std::filesystem::directory_iterator(kAssets))
            std::filesystem::create_directory_symlink(entry.path(), dir / entry.path().filename());
        const auto write = [&](const std::string& name, const std::string& text) {
            std::ofstream(dir / "benchmonster" / name) << text;
        };
        const std::string attack =
            R"({"length": 0.5, "events": [{"time": 0.5, "function": "OnAttackFinished"}]})";
        write("idle.json", R"({"loop": true, "length": 1})");
        write("run.json", R"({"loop": true, "length": 0.5})");
        for (const char* a : {"a", "b", "c", "jump"}) write(std::string("attack-") + a + ".json", attack);
        write("monster.json", R"({"parameter": "animation", "default": 1, "states": [
            {"value": 1, "clip": "benchmonster/idle.json"}, {"value": 2, "clip": "benchmonster/run.json"},
            {"value": 3, "clip": "benchmonster/attack-a.json", "playToEnd": true},
            {"value": 4, "clip": "benchmonster/attack-b.json", "playToEnd": true},
            {"value": 5, "clip": "benchmonster/attack-c.json", "playToEnd": true},
            {"value": 6, "clip": "benchmonster/attack-jump.json", "playToEnd": true}]})");
        return dir;
    }();
    return root;
}

// The ball's path: a slow loop over the level's ground (x −4…4, z −20…10).
Vec3 BallAt(int frame) {
    const float t = static_cast<float>(frame) * kFrame;
    return Vec3(4.0f * std::sin(t * 0.3f), 0.5f, -5.0f + 15.0f * std::cos(t * 0.2f));
}

// Monster i's home: five columns by ten rows over the ground.
Vec3 Home(int i) {
    return Vec3(-5.0f + 2.5f * static_cast<float>(i % 5), 0.0f, -25.0f + 4.4f * static_cast<float>(i / 5));
}

// Level_meadow_004 loaded with every component type, in debug mode (no progress manager), with its
// navigation mesh built; physics and animation when asked for.
struct Level {
    Engine engine{[] {
        EngineSettings s;
        s.fixedFrameTime = true;
        s.seed = 7;
        return s;
    }()};
    NavigationSystem* nav = nullptr;
    std::vector<ZarnoEnemy*> monsters;

    explicit Level(bool simulate) {
        Log::SetEchoToStderr(false);
        RegisterAllComponents(engine.factory());
        if (simulate) engine.AddSystem(std::make_unique<PhysicsWorld>());
        nav = engine.AddSystem(std::make_unique<NavigationSystem>());
        if (simulate) engine.AddSystem(std::make_unique<AnimationSystem>(AnimationSettings{AssetRoot()}));
        engine.SetSceneLoader(std::make_shared<SceneFileLoader>(engine, AssetRoot()));
        engine.LoadScene("Level_meadow_004");
        engine.RunFrame();
        engine.RunFrame();
    }

    Fendrik::LevelScene* scene() { return engine.FindFirst<Fendrik::LevelScene>(); }
    GameObject* ball() { return engine.FindWithTag("Ball").front(); }

    // Monsters as the level's content makes them: an agent, the animator, a kinematic body with a
    // body box and two leg boxes; they never die and chase the ball wherever it is.
    void AddMonsters() {
        engine.BeginConstruction();
        for (int i = 0; i < kMonsters; ++i) {
            GameObject* root = engine.CreateObject("monster" + std::to_string(i));
            root->SetPosition(Home(i));
            root->AddComponent<NavMeshAgent>();
            root->AddComponent<Animator>()->controller.path = "benchmonster/monster.json";
            root->AddComponent<RigidBody>()->isKinematic = true;
            root->AddComponent<BoxCollider>()->size = Vec3(0.8f, 1.6f, 0.8f);
            for (const char* leg : {"LeftLeg", "RightLeg"}) {
                GameObject* o = engine.CreateObject(leg, root);
                o->SetTag(leg);
                o->SetLocalPosition(Vec3(leg[0] == 'L' ? -0.25f : 0.25f, 0.3f, 0.2f));
                o->AddComponent<BoxCollider>()->size = Vec3(0.2f, 0.6f, 0.2f);
            }
            auto* m = root->AddComponent<ZarnoEnemy>();
            m->attackAnimations = {3, 4, 5};
            m->attackCount = 1 << 30;
            m->runRange = 100.0f;
            monsters.push_back(m);
        }
        engine.EndConstruction();
        engine.RunFrame();  // set-up
    }
    void PlaceBall(int frame) {
        auto* body = ball()->GetComponent<RigidBody>();
        body->SetPosition(BallAt(frame));
        body->SetVelocity(Vec3(0.0f));
    }
};

// A whole frame of the level in play with 50 monsters chasing the ball: their machine, the crowd, the
// clips and their events, the physics step (monster legs against the ball) and the level's own parts.
// The ball is put back on its loop each frame, so kicks do not carry it off the arena.
void LevelFrame50Monsters(benchmark::State& state) {
    Level level(true);
    level.AddMonsters();
    level.scene()->gamePlaying = true;
    int frame = 0;
    for (auto _ : state) {
        level.PlaceBall(frame++);
        level.engine.RunFrame();
    }
    int chasing = 0;
    int attacks = 0;
    for (ZarnoEnemy* m : level.monsters) {
        chasing += m->status == ZarnoEnemy::Status::GOOUT ? 1 : 0;
        attacks += m->attackFinised;
    }
    state.counters["chasing"] = chasing;
    state.counters["attacksPerFrame"] = benchmark::Counter(attacks, benchmark::Counter::kAvgIterations);
    state.counters["onMesh"] = static_cast<double>(level.nav->crowdAgentCount());
}
BENCHMARK(LevelFrame50Monsters)->Unit(benchmark::kMicrosecond);

// Compares: the crowd update of 50 monsters chasing the ball, each sent to it every frame as the chase
// does (ZarnoEnemy::setAgentDestination, then the crowd step and the copy back to the objects),
// against a bare dtCrowd on the same mesh with the same agents, targets and retarget rule.
void CrowdUpdate50_ours(benchmark::State& state) {
    Level level(false);
    level.AddMonsters();
    for (ZarnoEnemy* m : level.monsters) m->RunAnimation(ZarnoEnemy::ANIMATION_RUN, m->runSpeed, false);
    int frame = 0;
    for (auto _ : state) {
        const Vec3 ball = BallAt(frame++);
        for (ZarnoEnemy* m : level.monsters) m->setAgentDestination(ball);
        level.nav->FrameUpdate(level.engine, kFrame);
    }
    state.counters["onMesh"] = static_cast<double>(level.nav->crowdAgentCount());
}
BENCHMARK(CrowdUpdate50_ours)->Unit(benchmark::kMicrosecond);

// dtCrowd with the parameters our agents hand it (a monster's run speed and acceleration, the default
// radius, height and medium avoidance).
struct BareCrowd {
    dtCrowd* crowd = dtAllocCrowd();
    dtNavMeshQuery* query;
    const dtQueryFilter* filter;
    const float extents[3] = {2.0f, 4.0f, 2.0f};

    explicit BareCrowd(const NavMesh& mesh) : query(mesh.query()), filter(mesh.filter()) {
        crowd->init(128, 2.0f, mesh.detour());
        dtObstacleAvoidanceParams ap = *crowd->getObstacleAvoidanceParams(0);
        ap.velBias = 0.5f;
        ap.adaptiveDivs = 5;
        ap.adaptiveRings = 2;
        ap.adaptiveDepth = 2;
        crowd->setObstacleAvoidanceParams(1, &ap);
    }
    ~BareCrowd() { dtFreeCrowd(crowd); }
    BareCrowd(const BareCrowd&) = delete;
    BareCrowd& operator=(const BareCrowd&) = delete;

    void Add(const Vec3& at) {
        dtCrowdAgentParams p{};
        p.radius = 0.5f;
        p.height = 2.0f;
        p.maxSpeed = 15.0f;
        p.maxAcceleration = 8.0f;
        p.collisionQueryRange = p.radius * 12.0f;
        p.pathOptimizationRange = p.radius * 30.0f;
        p.separationWeight = 2.0f;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        DT_CROWD_OBSTACLE_AVOIDANCE;
        p.obstacleAvoidanceType = 1;
        dtPolyRef ref = 0;
        float nearest[3];
        query->findNearestPoly(&at.x, extents, filter, &ref, nearest);
        crowd->addAgent(nearest, &p);
    }
    // The chase's retarget rule written against dtCrowd: a target within 1 m of the current one moves
    // the end of the current path (when that lands within 5 cm of it); while a search for a near target
    // is under way the new point waits for it; else a new path request.
    void Chase(int i, const Vec3& target) {
        dtPolyRef ref = 0;
        float nearest[3];
        query->findNearestPoly(&target.x, extents, filter, &ref, nearest);
        const dtCrowdAgent* ag = crowd->getAgent(i);
        if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && dtVdist(ag->targetPos, nearest) < 1.0f) {
            dtCrowdAgent* edit = crowd->getEditableAgent(i);
            if (edit->corridor.moveTargetPosition(nearest, query, filter) &&
                dtVdist2DSqr(edit->corridor.getTarget(), nearest) < 0.05f * 0.05f) {
                dtVcopy(edit->targetPos, edit->corridor.getTarget());
                edit->targetRef = edit->corridor.getLastPoly();
                return;
            }
        }
        const bool pending = ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
                             ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                             ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
        if (pending && dtVdist(ag->targetPos, nearest) < 1.0f) return;
        crowd->requestMoveTarget(i, ref, nearest);
    }
    // Steps the crowd and copies the positions out, as a game copies them to its objects.
    void Step(std::vector<Vec3>& positions) {
        crowd->update(kFrame, nullptr);
        for (int i = 0; i < kMonsters; ++i) {
            const float* n = crowd->getAgent(i)->npos;
            positions[static_cast<std::size_t>(i)] = Vec3(n[0], n[1], n[2]);
        }
        benchmark::DoNotOptimize(positions.data());
    }
};

void CrowdUpdate50_bare(benchmark::State& state) {
    Level level(false);
    BareCrowd bare(*level.nav->mesh());
    std::vector<Vec3> positions(kMonsters);
    for (int i = 0; i < kMonsters; ++i) bare.Add(Home(i));
    int frame = 0;
    for (auto _ : state) {
        const Vec3 ball = BallAt(frame++);
        for (int i = 0; i < kMonsters; ++i) bare.Chase(i, ball);
        bare.Step(positions);
    }
}
BENCHMARK(CrowdUpdate50_bare)->Unit(benchmark::kMicrosecond);

// The navigation mesh of a level of the first theme, built from its loaded objects (argument: the
// level's number; 4 is the largest).
void NavMeshBuildLevel(benchmark::State& state) {
    Level level(false);
    if (state.range(0) != 4) {
        level.engine.LoadScene("Level_meadow_00" + std::to_string(state.range(0)));
        level.engine.RunFrame();
    }
    for (auto _ : state) {
        const bool built = level.nav->Build(level.engine);
        benchmark::DoNotOptimize(built);
    }
    state.counters["polygons"] = static_cast<double>(level.nav->mesh()->PolygonCount());
}
BENCHMARK(NavMeshBuildLevel)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

}  // namespace
