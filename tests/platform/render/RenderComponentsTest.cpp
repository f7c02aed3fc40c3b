/*
 * These tests check the render components through the engine without opening a window. The fixture
 * registers the component types and a scene loader first, so a test can load a scene file or build
 * objects by hand. Frames then drive the systems, and the tests read the results back from the
 * components or from the captured log.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/SceneFileLoader.h"
#include "platform/device/DeviceInfo.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PointerProbe.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace Zarno {
namespace {

class RenderComponentsTest : public Test::EngineFixture {
protected:
    RenderComponentsTest() {
        RegisterRenderComponents(engine_.factory());
        engine_.SetSceneLoader(
            std::make_shared<SceneFileLoader>(engine_, Zarno::Test::SourceDir() / "tests/fixtures/assets"));
    }
};

TEST_F(RenderComponentsTest, SceneFilesSetTheRenderFields) {
    auto* render = engine_.AddSystem(std::make_unique<RenderSystem>(std::make_shared<RenderAssets>(".")));
    engine_.LoadScene("RenderBall");
    Frames(1);
    // Checked after a frame has run and before the lookups below, so a scene that failed to load
    // shows its own error message instead of a missing object.
    ASSERT_TRUE(engine_.lastLoadError().empty()) << engine_.lastLoadError();
    auto* ball = engine_.FindPath("Ball")->GetComponent<MeshRenderer>();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->mesh, "ball");
    EXPECT_EQ(ball->color, (Color{1.0f, 32 / 255.0f, 32 / 255.0f, 1.0f}));
    EXPECT_FLOAT_EQ(engine_.FindPath("Camera")->GetComponent<Camera>()->fieldOfView, 50.0f);
    EXPECT_EQ(engine_.FindPath("Sky")->GetComponent<RenderSettings>()->Mode(), FogMode::None);
    // The inactive box is not among the renderers.
    EXPECT_EQ(render->Renderers().size(), 2u);
}

TEST_F(RenderComponentsTest, UnknownFogModeIsLoggedOnceAndReadsLinear) {
    auto* settings = engine_.CreateObject("Sky")->AddComponent<RenderSettings>();
    settings->fogMode = "soup";
    // The capture starts before the first Mode() call because reading the mode, not setting the
    // field, logs the warning. The second call must still return Linear but add no further
    // warning.
    LogCapture log;
    EXPECT_EQ(settings->Mode(), FogMode::Linear);
    EXPECT_EQ(settings->Mode(), FogMode::Linear);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("soup"));
}

// Headless: no renderer, but the probe still follows the injected finger through the camera maths.
TEST_F(RenderComponentsTest, PointerProbeFollowsTheFingerOntoTheGround) {
    engine_.AddService(std::make_shared<DeviceInfo>(ScreenSettings{}));
    auto* input = engine_.AddSystem(std::make_unique<InputSystem>());
    GameObject* cameraObject = engine_.CreateObject("Camera");
    cameraObject->SetPosition(Vec3(0, 8, -10));
    cameraObject->SetEulerAngles(Vec3(35, 0, 0));
    auto* camera = cameraObject->AddComponent<Camera>();
    GameObject* probeObject = engine_.CreateObject("Probe");
    auto* renderer = probeObject->AddComponent<MeshRenderer>();
    auto* particles = probeObject->AddComponent<ParticleSystem>();
    // With playOnCreate off, the 12 particles counted below must come from the touch and not from
    // the component's creation.
    particles->playOnCreate = false;
    auto* probe = probeObject->AddComponent<PointerProbe>();

    // A round trip: the ground point is projected to a pixel, and the probe must turn that pixel
    // back into the same point. The camera is 8 up and pitched 35° down, so its centre ray meets
    // the ground near z = -10 + 8 / tan 35° ≈ 1.4, with the target a little beyond. The 540 x 960
    // used here must agree with the screen size the probe works from, or the two points differ.
    const Vec3 target(1.5f, 0.0f, 3.0f);
    const Vec3 pixel = camera->WorldToScreenPoint(target, 540, 960);
    input->QueueFrame({{TouchPhase::Began, Vec2(pixel), 0}});
    Frames(1);
    ASSERT_TRUE(probe->HasHit());
    EXPECT_LT(glm::length(probe->LastHit() - target), 1e-2f);
    // The object is held half a unit above the hit, here at (1.5, 0.5, 3).
    EXPECT_LT(glm::length(probeObject->position() - (target + Vec3(0, 0.5f, 0))), 1e-2f);
    EXPECT_EQ(renderer->color, probe->pressedColor);
    EXPECT_EQ(particles->ParticleCount(), 12);
    input->QueueFrame({{TouchPhase::Ended, Vec2(pixel), 0}});
    Frames(1);
    EXPECT_EQ(renderer->color, probe->idleColor);
}

}  // namespace
}  // namespace Zarno
