/*
 * Builds navigation meshes from small scenes made in code and checks mesh, log and path results
 * against the known sizes of the boxes. A test puts ground and obstacles into engine_, calls Build
 * on nav_ or loads a scene that gets its mesh on loading, and then asks nav_ for points, paths or
 * lines. Geometry has to be in place before the build, because a later move shows up in paths
 * after the next one. One test builds further NavigationSystem objects on the same scene with
 * tighter query limits, and another needs no scene and checks how raw Detour status bits become a
 * severity and words.
 */
#include <gtest/gtest.h>

#include <DetourStatus.h>
#include <RecastAlloc.h>

#include <cstdlib>
#include <functional>

#include "NavFixture.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"

namespace Zarno {
namespace {

// Scenes made by a function, as a file loader would make them from JSON.
class CodeScene : public PreparedScene {
public:
    explicit CodeScene(std::function<void(Engine&)> make, Engine& engine)
        : make_(std::move(make)), engine_(engine) {}
    void Build(Scene&) override { make_(engine_); }

private:
    std::function<void(Engine&)> make_;
    // Held by reference, so the engine has to outlive the scene.
    Engine& engine_;
};

class CodeLoader : public SceneLoader {
public:
    CodeLoader(Engine& engine, std::function<void(Engine&)> make) : engine_(engine), make_(std::move(make)) {}
    std::unique_ptr<PreparedScene> Prepare(const std::string&, std::string&) override {
        // Copies make_ instead of moving it, so the loader can prepare its scene again on a later
        // load.
        return std::make_unique<CodeScene>(make_, engine_);
    }

private:
    Engine& engine_;
    std::function<void(Engine&)> make_;
};

// Makes Recast's temporary allocations fail while alive, as they would on a device out of memory.
class RecastTemporaryAllocationsFail {
public:
    // Recast's allocator hooks are global to the process, so they affect whatever uses Recast
    // while this object lives. Keep its scope down to the one build that should fail.
    RecastTemporaryAllocationsFail() { rcAllocSetCustom(&Alloc, &Free); }
    // Null for both puts Recast's default malloc and free back. Blocks handed out by Alloc can
    // still be released after that, because they came from malloc too.
    ~RecastTemporaryAllocationsFail() { rcAllocSetCustom(nullptr, nullptr); }

private:
    static void* Alloc(size_t size, rcAllocHint hint) {
        // Requests hinted as permanent still get memory, so the failure strikes the working
        // buffers of a build.
        return hint == RC_ALLOC_TEMP ? nullptr : std::malloc(size);
    }
    static void Free(void* p) { std::free(p); }
};

class Building : public Test::NavFixture {
protected:
    // Horizontal extent of the mesh's polygon vertices.
    float MeshMaxX() {
        NavLines lines;
        nav_->AppendMeshLines(lines);
        // Starts far below the coordinates used here. A mesh without lines therefore returns -1e9,
        // which fails a comparison with an expected edge instead of passing by chance.
        float maxX = -1e9f;
        for (const Vec3& p : lines.points) maxX = std::max(maxX, p.x);
        return maxX;
    }
};

TEST_F(Building, LoadingASceneBuildsItsMeshFromItsGeometryAndSettings) {
    struct Case {
        const char* name;
        bool geometry;
        float radius;  // 0: no settings component
    };
    for (const Case c : {Case{"no navigation objects", false, 0.0f}, Case{"default settings", true, 0.0f},
                         Case{"wider agents", true, 1.5f}}) {
        SCOPED_TRACE(c.name);
        // The lambda takes c by value because the loader stays installed in the engine after this
        // turn of the loop, when the loop's own c is gone.
        engine_.SetSceneLoader(std::make_shared<CodeLoader>(engine_, [c](Engine& e) {
            GameObject* ground = e.CreateObject("ground");
            // The box is 1 high and centred at y = -0.5, so its top lies at y = 0, the height the
            // destinations use.
            ground->SetPosition(Vec3(0, -0.5f, 0));
            if (c.geometry) ground->AddComponent<NavigationGeometry>()->size = Vec3(20, 1, 20);
            if (c.radius > 0.0f)
                e.CreateObject("settings")->AddComponent<NavMeshBuildSettings>()->agentRadius = c.radius;
            e.CreateObject("monster")->AddComponent<NavMeshAgent>();
        }));
        LogCapture log;
        engine_.LoadScene("arena");
        Frames(2);
        // Stops the test here if the load did not take effect, since the checks below would then
        // look at the wrong scene.
        ASSERT_EQ(engine_.activeScene().name(), "arena");
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
        EXPECT_EQ(nav_->hasMesh(), c.geometry);
        auto* monster = engine_.FindFirst<NavMeshAgent>();
        ASSERT_NE(monster, nullptr);
        EXPECT_EQ(monster->isOnNavMesh(), c.geometry) << "placed before its first frame";
        // Without geometry there is no mesh: the agent has to refuse a destination, and the extent
        // checks below would have no vertices to measure.
        if (!c.geometry) {
            EXPECT_FALSE(monster->SetDestination(Vec3(1, 0, 1)));
            continue;
        }
        // Takes the default from a fresh NavBuildSettings, so the expectation follows if the
        // default radius is changed.
        const float radius = c.radius > 0.0f ? c.radius : NavBuildSettings{}.agentRadius;
        EXPECT_FLOAT_EQ(nav_->buildSettings().agentRadius, radius);
        // The walkable edge keeps the agent radius from the ground's edge at x = 10; Recast rounds the
        // radius up to whole cells and keeps one cell more.
        EXPECT_NEAR(MeshMaxX(), 10.0f - radius - nav_->buildSettings().cellSize, 0.15f);
    }
}

TEST_F(Building, ObstaclesAreCarvedOutEvenWhenLowButNotWhenOverhead) {
    struct Case {
        const char* name;
        float bottom, top;
        bool carved;
    };
    for (const Case c : {Case{"kerb lower than a step", 0.0f, 0.2f, true}, Case{"pillar", 0.0f, 3.0f, true},
                         Case{"beam above head height", 3.0f, 4.0f, false}}) {
        SCOPED_TRACE(c.name);
        engine_.ResetScene("s");
        Ground(20, 20);
        // The box gets the height between bottom and top, and the next line centres it between
        // them. The beam from 3 to 4 is thus 1 high at y = 3.5, and the kerb 0.2 high at y = 0.1.
        GameObject* o = Obstacle(Vec3(4, c.top - c.bottom, 4), 0, 0);
        o->SetPosition(Vec3(0, (c.top + c.bottom) * 0.5f, 0));
        ASSERT_TRUE(nav_->Build(engine_)) << nav_->lastBuildError();
        Vec3 nearest;
        ASSERT_TRUE(nav_->SamplePosition(Vec3(0, 0, 0), nearest));
        // The sample is taken at the centre of a box 4 wide, so its sides are 2 away and the
        // carved area reaches at least 2.4 with a radius of 0.4. Under the beam the centre itself
        // stays walkable, so the answer lies almost on the sample point.
        if (c.carved)
            EXPECT_GT(Flat(nearest), 2.0f + 0.4f) << "nearest walkable point keeps the radius from the box";
        else
            EXPECT_LT(Flat(nearest), 0.01f);
    }
}

TEST_F(Building, TheSameGeometryAgainGetsItsMeshBackAndMovedGeometryIsBuiltAfresh) {
    Ground(20, 20);
    GameObject* wall = Obstacle(Vec3(1, 2, 12), 0, 0);  // across the middle: paths go around its ends
    const Vec3 from(-5, 0, 0), to(5, 0, 0);
    ASSERT_TRUE(nav_->Build(engine_)) << nav_->lastBuildError();
    NavPath first;
    ASSERT_TRUE(nav_->CalculatePath(from, to, first).ok());
    // Two corners would be a straight line, so more than two prove that the path bends around the
    // wall. Its 12 units span z from -6 to 6, across the line at z = 0.
    ASSERT_GT(first.corners.size(), 2u);

    // Created after the first build, so the message found below can only come from the second one.
    LogCapture same;
    ASSERT_TRUE(nav_->Build(engine_)) << nav_->lastBuildError();
    EXPECT_TRUE(same.Contains(LogLevel::Info, "as built before"));
    NavPath again;
    ASSERT_TRUE(nav_->CalculatePath(from, to, again).ok());
    EXPECT_EQ(again.corners, first.corners);

    // Centred at z = 9 the wall covers z from 3 to 15, which leaves z = 0 clear by far more than
    // the agent radius.
    wall->SetPosition(Vec3(0, 1, 9));  // the wall now leaves the straight line free
    LogCapture moved;
    ASSERT_TRUE(nav_->Build(engine_)) << nav_->lastBuildError();
    EXPECT_FALSE(moved.Contains(LogLevel::Info, "as built before"));
    NavPath around;
    ASSERT_TRUE(nav_->CalculatePath(from, to, around).ok());
    EXPECT_EQ(around.corners.size(), 2u) << "straight across where the wall stood";
}

TEST_F(Building, FailedBuildsAreLoggedWithTheirReasonAndTheSceneRunsOn) {
    struct Case {
        const char* name;
        std::function<void(Building&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"ground narrower than the agent", [](Building& t) { t.Ground(0.6f, 10); }, "no walkable area"},
        {"area too large for the cell size", [](Building& t) { t.Ground(5000, 5000); }, "raise cellSize"},
        {"Recast out of memory", [](Building& t) { t.Ground(20, 20); }, "Out of memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_.ResetScene("s");
        c.make(*this);
        NavMeshAgent* agent = Agent(Vec3(0, 0, 0));
        LogCapture log;
        {
            // The inner block ends right after Build, so the allocators are back before the frames
            // below run. The pointer stays null for the cases that fail through their geometry
            // alone.
            std::unique_ptr<RecastTemporaryAllocationsFail> failing;
            // Made into a std::string because comparing two char pointers would compare addresses,
            // not text.
            if (std::string(c.name) == "Recast out of memory")
                failing = std::make_unique<RecastTemporaryAllocationsFail>();
            EXPECT_FALSE(nav_->Build(engine_));
        }
        EXPECT_FALSE(nav_->hasMesh());
        EXPECT_NE(nav_->lastBuildError().find(c.reason), std::string::npos) << nav_->lastBuildError();
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason));
        // Runs the scene without a mesh: the agent has to get through its updates, stay unplaced
        // and turn down destinations.
        Frames(5);
        EXPECT_FALSE(agent->isOnNavMesh());
        EXPECT_FALSE(agent->SetDestination(Vec3(1, 0, 1)));
    }
}

TEST_F(Building, OutOfRangeSettingsAreReplacedByDefaultsWithAWarning) {
    Ground(20, 20);
    auto* settings = engine_.CreateObject("settings")->AddComponent<NavMeshBuildSettings>();
    // Both values are outside their ranges. The build has to succeed anyway and name each setting
    // in its own warning.
    settings->cellSize = 0.0f;
    settings->agentMaxSlope = 120.0f;
    LogCapture log;
    EXPECT_TRUE(nav_->Build(engine_));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cellSize 0 is not in [0.01, 10]"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "agentMaxSlope 120"));
    EXPECT_FLOAT_EQ(nav_->buildSettings().cellSize, NavBuildSettings{}.cellSize);
}

TEST_F(Building, UnknownGeometryKindIsLoggedAndReadAsWalkable) {
    GameObject* g = Ground(20, 20);
    // Set after Ground has made the component, so the unknown kind is what Build reads. This
    // ground is the scene's sole geometry, so the mesh has to come from it.
    g->GetComponent<NavigationGeometry>()->kind = "lava";
    LogCapture log;
    EXPECT_TRUE(nav_->Build(engine_));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "kind 'lava'"));
}

TEST(NavStatusWords, ReadDetoursStatusHonestly) {
    using S = NavStatus::Severity;
    struct Case {
        dtStatus raw;
        S severity;
        const char* words;
    };
    // A Detour status combines a state bit with detail bits. A detail can outweigh success: a
    // partial path is a warning, but a buffer that was too small or a search out of nodes is an
    // error even with DT_SUCCESS set. With both partial and out of nodes, the error wins.
    const Case cases[] = {
        {DT_SUCCESS, S::Ok, "ok"},
        {DT_SUCCESS | DT_PARTIAL_RESULT, S::Warning, "partial result"},
        {DT_SUCCESS | DT_BUFFER_TOO_SMALL, S::Error, "buffer too small"},
        {DT_SUCCESS | DT_PARTIAL_RESULT | DT_OUT_OF_NODES, S::Error, "ran out of nodes"},
        {DT_FAILURE | DT_INVALID_PARAM, S::Error, "invalid parameter"},
        {DT_FAILURE | DT_OUT_OF_MEMORY, S::Error, "out of memory"},
        {DT_FAILURE | DT_WRONG_MAGIC, S::Error, "wrong magic"},
        {DT_IN_PROGRESS, S::InProgress, "in progress"},
    };
    for (const Case& c : cases) {
        const NavStatus status(c.raw, "query");
        SCOPED_TRACE(status.message());
        EXPECT_EQ(status.severity(), c.severity);
        // A warning still counts as ok, so callers that accept ok() also accept partial paths and
        // have to look at the severity to tell them apart.
        EXPECT_EQ(status.ok(), c.severity == S::Ok || c.severity == S::Warning);
        EXPECT_NE(status.message().find(c.words), std::string::npos);
        // rfind with position 0 can match just at the start, which makes this a test that the
        // message begins with the given context.
        EXPECT_EQ(status.message().rfind("query: ", 0), 0u);
    }
}

TEST_F(Building, PathQueriesReportCompletePartialAndFailedPaths) {
    // Two islands; the left one has a row of pillars, so paths across it cross many polygons.
    Ground(20, 20, -12, 0);
    // The left ground covers x from -22 to -2 and this one x from 5 to 11. The gap of 7 has
    // nothing to walk on, so no path can connect them.
    Ground(6, 6, 8, 0);
    for (int i = 0; i < 5; ++i) Obstacle(Vec3(1, 2, 1), -12, -8 + 4.0f * static_cast<float>(i));
    ASSERT_TRUE(nav_->Build(engine_));
    // Each system builds its own mesh from the same scene, so the cases differ by their query
    // limit: here a path may hold 2 polygons, below a search may use 16 nodes.
    NavigationSystem shortPaths(NavQuerySettings{.maxPathPolygons = 2});
    ASSERT_TRUE(shortPaths.Build(engine_));
    NavigationSystem fewNodes(NavQuerySettings{.maxSearchNodes = 16});
    ASSERT_TRUE(fewNodes.Build(engine_));

    using S = NavStatus::Severity;
    struct Case {
        const char* name;
        const NavigationSystem* system;
        Vec3 from, to;
        S severity;
        const char* words;
    };
    const Case cases[] = {
        {"complete", nav_, Vec3(-20, 0, -8), Vec3(-4, 0, 8), S::Ok, "ok"},
        {"to the other island", nav_, Vec3(-20, 0, 0), Vec3(8, 0, 0), S::Warning, "partial result"},
        {"from off the mesh", nav_, Vec3(0, 0, 40), Vec3(-4, 0, 8), S::Error, "start is not on"},
        {"longer than the path buffer", &shortPaths, Vec3(-20, 0, -8), Vec3(-4, 0, 8), S::Error,
         "buffer too small"},
        {"more than the search nodes", &fewNodes, Vec3(-20, 0, -8), Vec3(-4, 0, 8), S::Error,
         "ran out of nodes"},
    };
    NavPath path;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NavStatus status = c.system->CalculatePath(c.from, c.to, path);
        EXPECT_EQ(status.severity(), c.severity) << status.message();
        EXPECT_NE(status.message().find(c.words), std::string::npos) << status.message();
        if (c.severity == S::Warning) {
            ASSERT_FALSE(path.corners.empty());
            // The near island ends at x = -2 before the radius is taken off, so a partial path has
            // to stop left of that line.
            EXPECT_LT(path.corners.back().x, -2.0f) << "ends on the near island";
        }
    }
}

TEST_F(Building, OverlayShowsTheMeshAndEachAgentsPath) {
    Ground(20, 20);
    Obstacle(Vec3(12, 2, 1), 0, 0);
    ASSERT_TRUE(nav_->Build(engine_));
    NavLines mesh;
    nav_->AppendMeshLines(mesh);
    // A bare square needs four edges, so more than four show that the wall has left its mark on
    // the mesh.
    ASSERT_GT(mesh.SegmentCount(), 4u);
    for (const Vec3& p : mesh.points) {
        ASSERT_LE(std::max(std::abs(p.x), std::abs(p.z)), 10.0f);
        // The wall is 12 by 1 around the origin, so it reaches 6 in x and 0.5 in z.
        ASSERT_FALSE(std::abs(p.x) < 6.0f && std::abs(p.z) < 0.5f) << "vertex inside the wall";
    }
    std::vector<Vec3> triangles;
    nav_->AppendMeshTriangles(triangles);
    EXPECT_GT(triangles.size(), 0u);
    EXPECT_EQ(triangles.size() % 3, 0u);

    NavMeshAgent* agent = Agent(Vec3(0, 0, -5));
    ASSERT_TRUE(agent->SetDestination(Vec3(0, 0, 5)));
    Frames(3);
    NavLines paths;
    nav_->AppendAgentPathLines(paths);
    ASSERT_GE(paths.SegmentCount(), 2u) << "around the wall, not through it";
    // The agent has moved during the three frames, so the line has to start at its current
    // position and not at (0, 0, -5).
    EXPECT_LT(glm::distance(paths.points.front(), agent->nextPosition()), 0.05f);
    EXPECT_LT(glm::distance(paths.points.back(), Vec3(0, 0, 5)), 0.15f);
}

}  // namespace
}  // namespace Zarno
