// Navigation in a 40 m x 60 m arena with 30 obstacles: building the mesh from the scene's objects; one
// frame of a crowd of 50 patrolling agents; one frame of 50 agents chasing a moving ball. Each through
// our layer and through bare Recast/Detour doing the same work.
#include <benchmark/benchmark.h>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavigationGeometry.h"
#include "platform/navigation/NavigationRegistration.h"
#include "platform/navigation/NavigationSystem.h"

namespace {

using namespace Zarno;

// The layout in Arena fits exactly 30: six rows of five, with the last row at z = 25. A seventh
// row would land at z = 35, past the ground's edge at z = 30.
constexpr int kObstacles = 30;
// BareCrowd makes room for 128 agents, so a larger count needs a larger pool there too.
constexpr int kAgents = 50;
constexpr float kFrame = 1.0f / 60.0f;
// Agents turn back within this distance of the end of their beat.
constexpr float kTurnBack = 1.0f;

// The constructor places the objects but builds no mesh, so the crowd benchmarks call nav->Build
// themselves before adding agents, and the build benchmarks time that work.
struct Arena {
    Engine engine{[] {
        EngineSettings s;
        s.fixedFrameTime = true;
        return s;
    }()};
    // Borrowed: the engine owns the system, having taken it as a unique_ptr.
    NavigationSystem* nav = nullptr;

    Arena() {
        RegisterNavigationComponents(engine.factory());
        nav = engine.AddSystem(std::make_unique<NavigationSystem>());
        GameObject* ground = engine.CreateObject("ground");
        // Centred half its thickness below zero, the slab has its top at y = 0, the height at
        // which the obstacles stand and the agents' targets lie.
        ground->SetPosition(Vec3(0, -0.5f, 0));
        ground->AddComponent<NavigationGeometry>()->size = Vec3(40, 1, 60);
        // Five columns of six obstacles of assorted sizes and turns.
        for (int i = 0; i < kObstacles; ++i) {
            GameObject* o = engine.CreateObject("obstacle");
            // Even and odd obstacles shift 0.8 m in opposite directions. With five to a row the
            // parity flips from row to row, which staggers each column: obstacle 2 stands at x =
            // 0.8, z = -25 and obstacle 7 at x = -0.8, z = -15.
            const float x = -14.0f + 7.0f * static_cast<float>(i % 5) + (i % 2 == 0 ? 0.8f : -0.8f);
            const float z = -25.0f + 10.0f * static_cast<float>(i / 5);
            o->SetPosition(Vec3(x, 1.0f, z));
            o->SetEulerAngles(Vec3(0, 17.0f * static_cast<float>(i), 0));
            auto* g = o->AddComponent<NavigationGeometry>();
            g->kind = "obstacle";
            // Both sides range from 1.0 to 1.6 m. The depth follows i % 5 and so is the same down
            // a column, while the width cycles by sevens and varies within it.
            g->size =
                Vec3(1.0f + 0.1f * static_cast<float>(i % 7), 2.0f, 1.0f + 0.15f * static_cast<float>(i % 5));
        }
    }
};

// Agent i patrols between a spot near one end of the arena and the mirrored spot at the other.
Vec3 BeatEnd(int i, bool far) {
    // Ten agents to a row, x from -17 to 17, rows 1.2 m apart. Negating both coordinates sends
    // each agent diagonally through the middle, so the two-way traffic meets there: agent 23 goes
    // from about (-5.67, -24.6) to (5.67, 24.6).
    const float x = -17.0f + 34.0f * static_cast<float>(i % 10) / 9.0f;
    const float z = -27.0f + 1.2f * static_cast<float>(i / 10);
    return far ? Vec3(-x, 0, -z) : Vec3(x, 0, z);
}

// Horizontal distance from a Detour x, y, z triple. Height is left out because targets are given
// at y = 0 while an agent's position follows the mesh surface.
float Flat(const float* a, const Vec3& b) {
    return std::hypot(a[0] - b.x, a[2] - b.z);
}

// The arena is made once outside the loop, so an iteration is one full rebuild from the same
// objects. The polygon count is reported here and in the bare version, so that a difference
// between the two meshes shows up beside the times.
void NavMeshBuild_ours(benchmark::State& state) {
    Arena arena;
    for (auto _ : state) {
        const bool built = arena.nav->Build(arena.engine);
        benchmark::DoNotOptimize(built);
    }
    state.counters["polygons"] = static_cast<double>(arena.nav->mesh()->PolygonCount());
}
BENCHMARK(NavMeshBuild_ours)->Unit(benchmark::kMillisecond);

// The same Recast and Detour calls on the same triangles, with none of our collection or checks.
void NavMeshBuild_bare(benchmark::State& state) {
    Arena arena;
    NavBuildInput input;
    // Triangles are collected once, before timing starts, which keeps the walk over the scene's
    // objects out of the bare figure.
    NavMeshBuilder::Collect(arena.engine, input);
    const NavBuildSettings s;
    const int nv = input.VertexCount();
    const int nt = input.TriangleCount();
    int polygons = 0;
    for (auto _ : state) {
        rcContext ctx(false);
        rcConfig cfg{};
        cfg.cs = s.cellSize;
        cfg.ch = s.cellHeight;
        cfg.walkableSlopeAngle = s.agentMaxSlope;
        // Recast wants these in whole cells. Height and radius round up and climb rounds down, so
        // rounding never grants an agent more room or reach than it has: a radius of 0.5 on 0.2 m
        // cells, for example, becomes 3 cells, not 2.
        cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
        cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
        cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
        cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / cfg.cs);
        cfg.maxSimplificationError = 1.3f;
        // Dividing by the area of one cell turns square metres into a cell count. The merge limit
        // below is already given in cells.
        cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
        cfg.mergeRegionArea = 400;
        cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
        cfg.detailSampleDist = cfg.cs * 6.0f;
        cfg.detailSampleMaxError = cfg.ch;
        rcCalcBounds(input.vertices.data(), nv, cfg.bmin, cfg.bmax);
        rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
        rcHeightfield* hf = rcAllocHeightfield();
        rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
        // rcMarkWalkableTriangles writes just the triangles that are flat enough and leaves the
        // others as they were, so the array has to start as unwalkable.
        std::vector<unsigned char> areas(static_cast<std::size_t>(nt), RC_NULL_AREA);
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, input.vertices.data(), nv, input.indices.data(),
                                nt, areas.data());
        // An obstacle's flat top passes the slope test, so triangles that are not ground are reset
        // here. They are still rasterized below and keep blocking the space they fill.
        for (int t = 0; t < nt; ++t) {
            if (input.ground[static_cast<std::size_t>(t)] == 0)
                areas[static_cast<std::size_t>(t)] = RC_NULL_AREA;
        }
        rcRasterizeTriangles(&ctx, input.vertices.data(), nv, input.indices.data(), areas.data(), nt, *hf,
                             cfg.walkableClimb);
        // This filter can make spans walkable again, while the next two take walkability away, so
        // it goes first and they have the last word.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
        rcCompactHeightfield* chf = rcAllocCompactHeightfield();
        rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf);
        rcFreeHeightField(hf);
        // A hull holds three floats per corner, hence the division by 3. The height band is
        // widened by two cells each way so that a floor height rounded to the voxel grid still
        // falls inside it. Marking before the erosion gives the footprints the same agent-radius
        // margin as other edges.
        for (const NavBuildInput::Footprint& fp : input.footprints) {
            rcMarkConvexPolyArea(&ctx, fp.hull.data(), static_cast<int>(fp.hull.size() / 3),
                                 fp.minY - 2.0f * cfg.ch, fp.maxY + 2.0f * cfg.ch, RC_NULL_AREA, *chf);
        }
        // Pulls the walkable area back by the agent's radius, so that a path for the agent's
        // centre keeps its body clear of edges. It must precede the distance field, which is
        // measured from the borders of the area and which rcBuildRegions then reads.
        rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf);
        rcBuildDistanceField(&ctx, *chf);
        rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
        rcContourSet* cset = rcAllocContourSet();
        rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset);
        rcPolyMesh* pmesh = rcAllocPolyMesh();
        rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh);
        rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
        // Samples heights from the compact heightfield, which therefore cannot be freed until this
        // is done.
        rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh);
        // Detour's query filter refuses a polygon whose flags share no bit with its include mask,
        // so walkable polygons need a nonzero flag to be usable.
        for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;
        dtNavMeshCreateParams params{};
        params.verts = pmesh->verts;
        params.vertCount = pmesh->nverts;
        params.polys = pmesh->polys;
        params.polyAreas = pmesh->areas;
        params.polyFlags = pmesh->flags;
        params.polyCount = pmesh->npolys;
        params.nvp = pmesh->nvp;
        params.detailMeshes = dmesh->meshes;
        params.detailVerts = dmesh->verts;
        params.detailVertsCount = dmesh->nverts;
        params.detailTris = dmesh->tris;
        params.detailTriCount = dmesh->ntris;
        // Unlike the cfg fields of the same names, these three are in world units, so the
        // unrounded settings go in.
        params.walkableHeight = s.agentHeight;
        params.walkableRadius = s.agentRadius;
        params.walkableClimb = s.agentMaxClimb;
        rcVcopy(params.bmin, pmesh->bmin);
        rcVcopy(params.bmax, pmesh->bmax);
        params.cs = cfg.cs;
        params.ch = cfg.ch;
        params.buildBvTree = true;
        unsigned char* data = nullptr;
        int size = 0;
        // Packs the polygon and detail meshes into one new block that no longer refers to them.
        dtCreateNavMeshData(&params, &data, &size);
        polygons = pmesh->npolys;
        dtNavMesh* mesh = dtAllocNavMesh();
        // DT_TILE_FREE_DATA hands the block to the mesh, so dtFreeNavMesh releases it and it must
        // not be freed here as well.
        mesh->init(data, size, DT_TILE_FREE_DATA);
        dtNavMeshQuery* query = dtAllocNavMeshQuery();
        query->init(mesh, 2048);
        benchmark::DoNotOptimize(query);
        // The query points into the mesh, so it goes first.
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        rcFreePolyMeshDetail(dmesh);
        rcFreePolyMesh(pmesh);
        rcFreeContourSet(cset);
        rcFreeCompactHeightfield(chf);
    }
    state.counters["polygons"] = polygons;
}
BENCHMARK(NavMeshBuild_bare)->Unit(benchmark::kMillisecond);

void CrowdUpdate_ours(benchmark::State& state) {
    Arena arena;
    arena.nav->Build(arena.engine);
    std::vector<NavMeshAgent*> agents;
    // True means heading for the far end, matching the first destination set below.
    std::vector<bool> far(kAgents, true);
    for (int i = 0; i < kAgents; ++i) {
        GameObject* o = arena.engine.CreateObject("agent");
        o->SetPosition(BeatEnd(i, false));
        agents.push_back(o->AddComponent<NavMeshAgent>());
        agents.back()->SetDestination(BeatEnd(i, true));
    }
    for (auto _ : state) {
        for (int i = 0; i < kAgents; ++i) {
            const Vec3 target = BeatEnd(i, far[static_cast<std::size_t>(i)]);
            const Vec3 at = agents[static_cast<std::size_t>(i)]->nextPosition();
            // Turning 1 m short of the goal keeps the agents moving, so the benchmark does not
            // drift into timing a crowd that has arrived and stands still. Each turn costs one new
            // destination.
            if (std::hypot(at.x - target.x, at.z - target.z) < kTurnBack) {
                far[static_cast<std::size_t>(i)] = !far[static_cast<std::size_t>(i)];
                agents[static_cast<std::size_t>(i)]->SetDestination(
                    BeatEnd(i, far[static_cast<std::size_t>(i)]));
            }
        }
        // Called directly instead of through engine.RunFrame, so that the navigation step is timed
        // without the rest of a frame.
        arena.nav->FrameUpdate(arena.engine, kFrame);
    }
    state.counters["onMesh"] = static_cast<double>(arena.nav->crowdAgentCount());
}
BENCHMARK(CrowdUpdate_ours)->Unit(benchmark::kMicrosecond);

// A dtCrowd on our mesh with the agent parameters and avoidance set-up that our layer gives its agents.
struct BareCrowd {
    dtCrowd* crowd = dtAllocCrowd();
    // Query and filter are borrowed from the NavMesh, which has to outlive this object. The
    // benchmarks declare the Arena first, so it is destroyed last.
    dtNavMeshQuery* query;
    const dtQueryFilter* filter;
    // Half-sizes of the search box for findNearestPoly: 2 m to each side and 4 m up and down.
    const float extents[3] = {2.0f, 4.0f, 2.0f};

    explicit BareCrowd(const NavMesh& mesh) : query(mesh.query()), filter(mesh.filter()) {
        crowd->init(128, 2.0f, mesh.detour());
        // Starts from the defaults that init puts in slot 0 and stores the changed copy in slot 1,
        // the slot that Add picks through obstacleAvoidanceType.
        dtObstacleAvoidanceParams ap = *crowd->getObstacleAvoidanceParams(0);
        ap.velBias = 0.5f;
        ap.adaptiveDivs = 5;
        ap.adaptiveRings = 2;
        ap.adaptiveDepth = 2;
        crowd->setObstacleAvoidanceParams(1, &ap);
    }
    ~BareCrowd() { dtFreeCrowd(crowd); }

    // The index returned by addAgent is not kept. A fresh crowd fills its slots in order, so the i
    // passed to Request and Chase is the order of adding.
    void Add(const Vec3& at) {
        dtCrowdAgentParams p{};
        p.radius = 0.5f;
        p.height = 2.0f;
        p.maxSpeed = 3.5f;
        p.maxAcceleration = 8.0f;
        // With a radius of 0.5 m, neighbours are looked for within 6 m and the path is shortened
        // over up to 15 m.
        p.collisionQueryRange = p.radius * 12.0f;
        p.pathOptimizationRange = p.radius * 30.0f;
        p.separationWeight = 2.0f;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        DT_CROWD_OBSTACLE_AVOIDANCE;
        p.obstacleAvoidanceType = 1;
        dtPolyRef ref = 0;
        float nearest[3];
        // Passing &at.x relies on Vec3 keeping x, y and z next to each other as floats.
        query->findNearestPoly(&at.x, extents, filter, &ref, nearest);
        crowd->addAgent(nearest, &p);
    }
    // Starts a new path search on every call, which suits the patrol, where a target changes just
    // at a turn.
    void Request(int i, const Vec3& target) {
        dtPolyRef ref = 0;
        float nearest[3];
        query->findNearestPoly(&target.x, extents, filter, &ref, nearest);
        crowd->requestMoveTarget(i, ref, nearest);
    }
    // The chase rule a game uses when it sets a moving target every frame, written against dtCrowd:
    // a target within 1 m of the current one moves the end of the current path (when that lands
    // within 5 cm of it); while a search for a near target is under way the new point waits for it;
    // else a new path request.
    void Chase(int i, const Vec3& target) {
        dtPolyRef ref = 0;
        float nearest[3];
        query->findNearestPoly(&target.x, extents, filter, &ref, nearest);
        const dtCrowdAgent* ag = crowd->getAgent(i);
        // The ball moves at most about 5.4 m/s, or 0.09 m per frame, so an agent that already has
        // a path normally passes this test and avoids a search.
        if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && dtVdist(ag->targetPos, nearest) < 1.0f) {
            dtCrowdAgent* edit = crowd->getEditableAgent(i);
            // moveTargetPosition slides the path's end along the mesh and can stop at an edge. If
            // it ends 5 cm or more short, the point needs a way round, and the code falls through
            // to a new request.
            if (edit->corridor.moveTargetPosition(nearest, query, filter) &&
                dtVdist2DSqr(edit->corridor.getTarget(), nearest) < 0.05f * 0.05f) {
                // The crowd compares its target polygon with the path's last one and may replan
                // when they differ, so both fields follow the moved end. The 1 m test of the next
                // frame also measures from targetPos.
                dtVcopy(edit->targetPos, edit->corridor.getTarget());
                edit->targetRef = edit->corridor.getLastPoly();
                return;
            }
        }
        const bool pending = ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
                             ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                             ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
        // A new request would restart the search, and a target that moves every frame could keep
        // it from finishing. At 0.09 m per frame the ball needs at least 11 frames to drift 1 m
        // and force a restart.
        if (pending && dtVdist(ag->targetPos, nearest) < 1.0f) return;
        crowd->requestMoveTarget(i, ref, nearest);
    }
    // Steps the crowd and copies the positions out, as a game copies them to its objects.
    void Step(std::vector<Vec3>& positions) {
        crowd->update(kFrame, nullptr);
        for (int i = 0; i < kAgents; ++i) {
            const float* n = crowd->getAgent(i)->npos;
            positions[static_cast<std::size_t>(i)] = Vec3(n[0], n[1], n[2]);
        }
        benchmark::DoNotOptimize(positions.data());
    }
};

// The same crowd on the same mesh, driven through dtCrowd directly.
void CrowdUpdate_bare(benchmark::State& state) {
    Arena arena;
    arena.nav->Build(arena.engine);
    BareCrowd bare(*arena.nav->mesh());
    std::vector<bool> far(kAgents, true);
    std::vector<Vec3> positions(kAgents);
    for (int i = 0; i < kAgents; ++i) {
        bare.Add(BeatEnd(i, false));
        // The first path requests are made during set-up, outside the timed loop, as in the
        // version through our layer.
        bare.Request(i, BeatEnd(i, true));
    }
    for (auto _ : state) {
        for (int i = 0; i < kAgents; ++i) {
            // Uses the same turning rule as CrowdUpdate_ours, reading the position that the
            // previous step left.
            if (Flat(bare.crowd->getAgent(i)->npos, BeatEnd(i, far[static_cast<std::size_t>(i)])) <
                kTurnBack) {
                far[static_cast<std::size_t>(i)] = !far[static_cast<std::size_t>(i)];
                bare.Request(i, BeatEnd(i, far[static_cast<std::size_t>(i)]));
            }
        }
        bare.Step(positions);
    }
}
BENCHMARK(CrowdUpdate_bare)->Unit(benchmark::kMicrosecond);

// The ball's path in the chase: a slow loop over the arena.
Vec3 Ball(int frame) {
    // Time comes from the frame count and not the clock, so both chase benchmarks see the same
    // path. The ball starts at (0, 20) in x and z, is near (12, 10.8) at frame 300, and stays
    // inside the 40 by 60 ground.
    const float t = static_cast<float>(frame) * kFrame;
    return Vec3(12.0f * std::sin(t * 0.3f), 0, 20.0f * std::cos(t * 0.2f));
}

// Compares: every agent chasing the ball, its destination set every frame as monsters do, through our
// agents and through dtCrowd with the same retarget rule (move the path's end for a near target, else
// a new request).
void CrowdChase_ours(benchmark::State& state) {
    Arena arena;
    arena.nav->Build(arena.engine);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        GameObject* o = arena.engine.CreateObject("agent");
        // Alternate agents start at opposite ends, so the ball is approached from both sides.
        o->SetPosition(BeatEnd(i, i % 2 == 0));
        agents.push_back(o->AddComponent<NavMeshAgent>());
    }
    int frame = 0;
    for (auto _ : state) {
        const Vec3 ball = Ball(frame++);
        for (NavMeshAgent* a : agents) a->SetDestination(ball);
        arena.nav->FrameUpdate(arena.engine, kFrame);
    }
}
BENCHMARK(CrowdChase_ours)->Unit(benchmark::kMicrosecond);

void CrowdChase_bare(benchmark::State& state) {
    Arena arena;
    arena.nav->Build(arena.engine);
    BareCrowd bare(*arena.nav->mesh());
    std::vector<Vec3> positions(kAgents);
    // No target is requested here: a new agent has none, so its first Chase falls through both
    // near-target tests and makes the request.
    for (int i = 0; i < kAgents; ++i) bare.Add(BeatEnd(i, i % 2 == 0));
    int frame = 0;
    for (auto _ : state) {
        const Vec3 ball = Ball(frame++);
        for (int i = 0; i < kAgents; ++i) bare.Chase(i, ball);
        bare.Step(positions);
    }
}
BENCHMARK(CrowdChase_bare)->Unit(benchmark::kMicrosecond);

}  // namespace
