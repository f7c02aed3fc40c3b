/*
 * Checks what the renderer would draw without needing a GPU. Tests create cameras, mesh renderers,
 * particle systems and trails in a headless engine, let the render system build a draw list for a
 * 540 x 960 view, and inspect its batches, instances and trail vertices. Others look directly at
 * camera projection, particle state or loaded mesh data. The list is one shared member that is
 * refilled on each build, so a reference to it shows the latest build, not the one it was taken
 * from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TrailRenderer.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace Zarno {
namespace {

// The CPU half of rendering, without a GPU: what the draw list holds for a scene.
class DrawListTest : public Test::EngineFixture {
protected:
    DrawListTest() {
        RegisterRenderComponents(engine_.factory());
        render_ = engine_.AddSystem(std::make_unique<RenderSystem>(
            std::make_shared<RenderAssets>(Zarno::Test::SourceDir() / "tests/fixtures/assets")));
    }
    // The default position looks along +z at the origin, so objects with a larger z are farther
    // away.
    Camera* AddCamera(Vec3 position = Vec3(0, 0, -10), bool main = false) {
        GameObject* o = engine_.CreateObject("Camera");
        o->SetPosition(position);
        auto* c = o->AddComponent<Camera>();
        c->main = main;
        return c;
    }
    // The mesh name also becomes the object's name. Fields are set after the component is added,
    // and later changes by a test are picked up by the next Build.
    MeshRenderer* AddRenderer(const std::string& mesh, Vec3 position, Color color = {},
                              GameObject* parent = nullptr) {
        GameObject* o = engine_.CreateObject(mesh, parent);
        o->SetPosition(position);
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = mesh;
        r->color = color;
        return r;
    }
    // Returns a reference to the member list: a second call overwrites what an earlier reference
    // shows.
    const DrawList& Build() {
        render_->BuildDrawList(engine_, 540, 960, list_);
        return list_;
    }

    RenderSystem* render_ = nullptr;
    DrawList list_;
};

TEST_F(DrawListTest, ThreeHundredObjectsBecomeOneBatchPerMeshAndMaterial) {
    AddCamera();
    const char* meshes[] = {"box", "sphere", "cylinder", "cone", "ball"};
    for (int i = 0; i < 300; ++i) {
        MeshRenderer* r =
            AddRenderer(meshes[i % 5], Vec3(static_cast<float>(i % 20), 0, static_cast<float>(i / 20)),
                        Color{static_cast<float>(i) / 300.0f, 0.5f, 0.5f, 1.0f});
        // Mesh repeats every 5 objects and lighting every 2, so the pairs repeat every 10: ten
        // combinations with 300 / 10 = 30 objects each.
        r->lit = i % 2 == 0;  // lit and unlit are separate materials
    }
    const DrawList& list = Build();
    EXPECT_EQ(list.instances.size(), 300u);
    EXPECT_EQ(list.batches.size(), 10u);
    EXPECT_EQ(list.opaqueBatches, 10u);
    // Each object keeps its own colour inside its batch.
    std::set<float> reds;
    // Red is i / 300 and differs for every object, so 300 distinct values prove that no colour was
    // lost or shared in batching.
    for (const InstanceData& d : list.instances) reds.insert(d.color.x);
    EXPECT_EQ(reds.size(), 300u);
    // The batches must cover the instance array back to back: each one starts where the one before
    // it ended, without gaps or overlaps.
    std::uint32_t covered = 0;
    for (const DrawBatch& b : list.batches) {
        EXPECT_EQ(b.first, covered);
        covered += b.count;
        EXPECT_EQ(b.count, 30u);
    }
}

TEST_F(DrawListTest, OnlyEnabledRenderersOnActiveObjectsAreDrawn) {
    AddCamera();
    GameObject* group = engine_.CreateObject("Group");
    MeshRenderer* inGroup = AddRenderer("box", Vec3(0), {}, group);
    MeshRenderer* own = AddRenderer("sphere", Vec3(1, 0, 0));
    MeshRenderer* disabled = AddRenderer("cone", Vec3(2, 0, 0));
    disabled->SetEnabled(false);
    // The box and the sphere remain; the cone's renderer is disabled although its object is
    // active.
    EXPECT_EQ(Build().instances.size(), 2u);

    // The box's own object is untouched here: deactivating its parent is enough to hide it.
    group->SetActive(false);
    own->object().SetActive(false);
    EXPECT_EQ(Build().instances.size(), 0u);

    group->SetActive(true);
    disabled->SetEnabled(true);
    EXPECT_EQ(Build().instances.size(), 2u);
    // The frame in between gives the deferred destruction time to happen. The sphere is still
    // inactive, so the cone alone is left.
    engine_.Destroy(&inGroup->object());
    Frames(1);
    EXPECT_EQ(Build().instances.size(), 1u);
}

TEST_F(DrawListTest, TransparentObjectsComeAfterOpaqueOnesFarToNear) {
    AddCamera(Vec3(0, 0, -10));
    // Added out of order on purpose. Seen from z = -10 they are 12, 18 and 15 away, so the right
    // order is 8, 5, 2.
    for (float z : {2.0f, 8.0f, 5.0f}) AddRenderer("box", Vec3(0, 0, z))->transparent = true;
    AddRenderer("box", Vec3(0, 0, 20));
    const DrawList& list = Build();
    ASSERT_EQ(list.opaqueBatches, 1u);
    // One instanced draw keeps its instances in order, so the three share a batch.
    ASSERT_EQ(list.batches.size(), 2u);
    const DrawBatch& blended = list.batches[1];
    // Blended objects are drawn over the opaque ones and cast no shadows. The opaque box is
    // farther away than the three, yet its batch still comes first.
    EXPECT_TRUE(blended.flags & kDrawTransparent);
    EXPECT_FALSE(blended.flags & kDrawCastShadows);
    // Column 3 of the model matrix holds the translation, so its z tells which object an instance
    // came from.
    std::vector<float> z;
    for (std::uint32_t i = 0; i < blended.count; ++i)
        z.push_back(list.instances[blended.first + i].model[3].z);
    EXPECT_EQ(z, (std::vector<float>{8.0f, 5.0f, 2.0f}));
}

TEST_F(DrawListTest, MainCameraIsTheMarkedOneElseTheFirst) {
    AddRenderer("box", Vec3(0));
    // Without a camera the list stays empty even though there is a box to draw.
    EXPECT_FALSE(Build().hasCamera);
    EXPECT_TRUE(Build().batches.empty());
    Camera* first = AddCamera(Vec3(0, 0, -5));
    Camera* marked = AddCamera(Vec3(0, 0, -20), true);
    EXPECT_EQ(render_->MainCamera(), marked);
    EXPECT_EQ(Build().cameraPosition, Vec3(0, 0, -20));
    // A disabled camera is passed over even when marked, so the choice falls back to the first.
    // After that, an object tagged MainCamera wins over the older untagged camera.
    marked->SetEnabled(false);
    EXPECT_EQ(render_->MainCamera(), first);
    GameObject* tagged = engine_.CreateObject("Tagged");
    tagged->SetTag("MainCamera");
    Camera* byTag = tagged->AddComponent<Camera>();
    EXPECT_EQ(render_->MainCamera(), byTag);
}

TEST_F(DrawListTest, CameraProjectsRightUpAndAheadOfItself) {
    Camera* camera = AddCamera(Vec3(0, 0, 0));
    camera->fieldOfView = 90.0f;
    struct Case {
        Vec3 world;
        // Worked for (5.625, -5, 10): x is at the right edge, 270 + 270 = 540, and y is half the
        // half-height below the centre, 480 - 240 = 240. A point behind the camera keeps a
        // negative distance.
        Vec3 screen;  // pixels from the bottom-left, distance ahead
    };
    // 540 x 960 portrait, 90° vertically: at distance 10 the half-height is 10 m, the half-width 5.625 m.
    for (const Case& c : {Case{{0, 0, 10}, {270, 480, 10}}, Case{{0, 10, 10}, {270, 960, 10}},
                          Case{{5.625f, -5, 10}, {540, 240, 10}}, Case{{0, 0, -3}, {270, 480, -3}}}) {
        SCOPED_TRACE(c.world.x + c.world.y * 100 + c.world.z * 10000);
        const Vec3 s = camera->WorldToScreenPoint(c.world, 540, 960);
        EXPECT_NEAR(s.x, c.screen.x, 0.01f);
        EXPECT_NEAR(s.y, c.screen.y, 0.01f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
    }
    // Turning the camera right by 90° brings the world's +x straight ahead.
    camera->object().SetEulerAngles(Vec3(0, 90, 0));
    const Vec3 s = camera->WorldToScreenPoint(Vec3(10, 0, 0), 540, 960);
    EXPECT_NEAR(s.x, 270.0f, 0.01f);
    EXPECT_NEAR(s.z, 10.0f, 1e-4f);
    // And a ray through a pixel runs back through the point that projects there.
    const Vec3 target(3, -2, 1);
    const Vec3 pixel = camera->WorldToScreenPoint(target, 540, 960);
    const Ray ray = camera->ScreenPointToRay(Vec2(pixel), 540, 960);
    // The point on the ray closest to the target; the formula relies on the ray's direction having
    // unit length.
    const Vec3 along = ray.origin + ray.direction * glm::dot(target - ray.origin, ray.direction);
    EXPECT_LT(glm::length(along - target), 1e-3f);
}

TEST_F(DrawListTest, ParticlesBurstFallFadeAndDie) {
    AddCamera();
    GameObject* o = engine_.CreateObject("Puff");
    o->SetPosition(Vec3(0, 1, 0));
    auto* ps = o->AddComponent<ParticleSystem>();
    // With automatic play off and a rate of 0, the six particles of the burst are the only ones
    // there will be.
    ps->playOnCreate = false;
    ps->burstCount = 6;
    ps->rate = 0.0f;
    ps->lifetime = 0.5f;
    ps->startColor = Color{1, 1, 1, 1};
    ps->endColor = Color{1, 1, 1, 0};
    ps->Play();
    EXPECT_EQ(ps->ParticleCount(), 6);
    // Half of the 0.5 s lifetime has passed, so an alpha fading from 1 to 0 should be near 0.5.
    Simulate(0.25);
    ASSERT_EQ(ps->ParticleCount(), 6);
    for (const auto& p : ps->Particles()) {
        EXPECT_LT(p.velocity.y, ps->startSpeed);  // gravity has pulled on it
        EXPECT_NEAR(ps->ColorOf(p).a, 0.5f, 0.05f);
    }
    const DrawList& list = Build();
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_TRUE(list.batches[0].flags & kDrawTransparent);
    EXPECT_EQ(list.batches[0].count, 6u);

    engine_.time().SetTimeScale(0.0f);  // paused: frozen in place
    const Vec3 before = ps->Particles().front().position;
    // A full second passes while paused, twice the lifetime. If it aged the particles, they would
    // be gone and there would be no front one to compare.
    Simulate(1.0);
    EXPECT_EQ(ps->Particles().front().position, before);
    engine_.time().SetTimeScale(1.0f);
    // Together with the 0.25 s from before the pause this makes 0.55 s, just past the lifetime.
    Simulate(0.3);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(DrawListTest, ParticleRateEmitsPerSecondUntilStopped) {
    GameObject* o = engine_.CreateObject("Fountain");
    auto* ps = o->AddComponent<ParticleSystem>();  // plays on creation
    ps->rate = 20.0f;
    // Longer than the test runs, so no particle dies and the count shows emission alone: 20 per
    // second for one second.
    ps->lifetime = 10.0f;
    Simulate(1.0);
    EXPECT_NEAR(ps->ParticleCount(), 20, 1);
    // Stopping ends emission but leaves living particles alone.
    ps->Stop();
    Simulate(1.0);
    EXPECT_NEAR(ps->ParticleCount(), 20, 1);
    ps->maxParticles = 25;
    // An explicit Emit works on a stopped system but respects the cap: about 20 are alive, so only
    // the few up to 25 are added.
    ps->Emit(100);
    EXPECT_EQ(ps->ParticleCount(), 25);
}

// Directions fill the band between spreadMin and spread from the object's up axis: a flat ring (a
// kick's dust along the ground), a hollow cone, and a band given the wrong way round, which reads as
// the cone of `spread`. A tilted object tilts its band with it.
TEST_F(DrawListTest, ParticlesLeaveWithinTheirBandOfDirections) {
    struct Case {
        float spreadMin, spread, tiltX;
        float lowest, highest;  // degrees of the directions from the object's up axis
    };
    for (const Case& c : {Case{88, 92, 0, 88, 92}, Case{30, 60, 0, 30, 60}, Case{50, 20, 0, 0, 20},
                          Case{88, 92, 90, 88, 92}}) {
        SCOPED_TRACE(testing::Message() << c.spreadMin << " to " << c.spread << ", tilted " << c.tiltX);
        GameObject* o = engine_.CreateObject("Ring");
        o->SetEulerAngles(Vec3(c.tiltX, 0, 0));
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->playOnCreate = false;
        ps->spreadMin = c.spreadMin;
        ps->spread = c.spread;
        ps->Emit(200);
        float lowest = 180.0f, highest = 0.0f;
        Vec3 sum(0.0f);
        for (const auto& p : ps->Particles()) {
            const Vec3 d = glm::normalize(p.velocity);
            // Rounding can push the dot product of two unit vectors slightly past 1, where acos
            // gives NaN; the clamp prevents that.
            const float angle = glm::degrees(std::acos(std::clamp(glm::dot(d, o->up()), -1.0f, 1.0f)));
            lowest = std::min(lowest, angle);
            highest = std::max(highest, angle);
            // Directions spread evenly around a ring cancel out, so their mean is close to zero,
            // while a lopsided ring would leave a long sum. Narrower cones are not held to this,
            // since their directions share a part along the axis.
            sum += d;
        }
        EXPECT_GE(lowest, c.lowest - 0.01f);
        EXPECT_LE(highest, c.highest + 0.01f);
        EXPECT_LT(highest - lowest, c.highest - c.lowest + 0.01f);
        EXPECT_GT(highest - lowest, (c.highest - c.lowest) * 0.8f) << "the whole band is used";
        if (c.spreadMin > 80) {
            EXPECT_LT(glm::length(sum) / 200.0f, 0.15f) << "a ring goes every way round";
        }
        engine_.DestroyImmediate(o);
    }
}

TEST_F(DrawListTest, TrailFollowsForItsTimeAndClears) {
    AddCamera(Vec3(0, 10, 0));
    GameObject* o = engine_.CreateObject("Ball");
    auto* trail = o->AddComponent<TrailRenderer>();
    // The ten frames below take less time than this, so none of their points has expired when they
    // are counted.
    trail->time = 0.5f;
    for (int i = 0; i < 10; ++i) {
        o->SetPosition(Vec3(static_cast<float>(i), 0, 0));
        Frames(1);
    }
    EXPECT_EQ(trail->Points().size(), 10u);
    EXPECT_FALSE(Build().trailVertices.empty());
    Simulate(0.6);  // standing still: the old points expire, one stays under the object
    EXPECT_EQ(trail->Points().size(), 1u);
    // Clear also drops the one point that standing still keeps under the object.
    trail->Clear();
    EXPECT_TRUE(trail->Points().empty());
    EXPECT_TRUE(Build().trailVertices.empty());
}

TEST_F(DrawListTest, UnreadableMeshesAreLoggedOnceAndDrawnAsBoxes) {
    AddCamera();
    LogCapture log;
    MeshRenderer* unknown = AddRenderer("teapot", Vec3(0));
    MeshRenderer* broken = AddRenderer("box", Vec3(1, 0, 0));
    // The asset path takes precedence over the mesh name: were "box" used instead, the bad file
    // would never be opened and no error logged.
    broken->meshAsset.path = "meshes/broken.gltf";
    MeshRenderer* missing = AddRenderer("box", Vec3(2, 0, 0));
    missing->meshAsset.path = "meshes/none.glb";
    // Building twice shows that a failure is remembered: three errors in total, not six.
    Build();
    Build();
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "teapot"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "meshes/broken.gltf"));
    // Index 0 is the built-in box that stands in for meshes that cannot be loaded.
    for (MeshRenderer* r : {unknown, broken, missing}) EXPECT_EQ(r->resolved().mesh, 0);
    EXPECT_EQ(list_.batches.size(), 1u);  // all three are the stand-in box
}

TEST_F(DrawListTest, GltfMeshIsMirroredIntoOurAxesWithNodeTransform) {
    AddCamera();
    MeshRenderer* r = AddRenderer("box", Vec3(0));
    r->meshAsset.path = "meshes/triangle.gltf";
    Build();
    const MeshData& mesh = render_->assets().Mesh(r->resolved().mesh);
    ASSERT_EQ(mesh.TriangleCount(), 1u);
    // A set compares the corners without depending on the order in which the loader stores them.
    std::set<std::tuple<float, float, float>> corners;
    for (const Vec3& p : mesh.positions) corners.insert({p.x, p.y, p.z});
    // glTF's (2,0,0), (3,0,0), (2,1,0) after the node's translation, x mirrored.
    EXPECT_EQ(corners, (std::set<std::tuple<float, float, float>>{{-2, 0, 0}, {-3, 0, 0}, {-2, 1, 0}}));
    // The triangle faces glTF's +z; mirroring x leaves that side its front.
    const Vec3 n = glm::cross(mesh.positions[1] - mesh.positions[0], mesh.positions[2] - mesh.positions[0]);
    // Mirroring one axis turns a triangle's winding round: in glTF order the corners would now
    // give a cross product along -z. Two of them have to change places for it to agree with the +z
    // normal.
    EXPECT_GT(glm::dot(glm::normalize(n), mesh.normals[0]), 0.999f);
    EXPECT_NEAR(mesh.normals[0].z, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace Zarno
