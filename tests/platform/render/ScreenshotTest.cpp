/*
 * The tests here draw real frames in an X window and judge them by sampled pixels. Scene points
 * are projected through the camera to find where to sample, and colours are compared by tolerance
 * or against each other, since exact values depend on the renderer. A capture is requested first,
 * produced by the next frame and read afterwards. Other tests go through the console command, the
 * developer overlay and the built executable. Without a display they are skipped.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/automation/Console.h"
#include "platform/core/SceneFileLoader.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/DevOverlay.h"
#include "platform/render/RenderCommands.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/WindowedPlatform.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace Zarno {
namespace {

// A DISPLAY that is set but empty counts as no display; the null test has to come first because
// the second one reads the string.
bool HaveDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

// This is a macro because GTEST_SKIP returns from the function it stands in. Inside a helper
// function it would leave the helper and let the test carry on. Used in SetUp, it keeps the test
// body from running.
#define REQUIRE_DISPLAY()                                                                                \
    if (!HaveDisplay())                                                                                  \
    GTEST_SKIP() << "no X display, so nothing was rendered: run the screenshot tests through ./test or " \
                    "scripts/with-display, which start Xvfb"

struct Rgb {
    int r, g, b;
    // Integer brightness with weights 3:6:1, so {100, 200, 50} gives (300 + 1200 + 50) / 10 = 155.
    int Luma() const { return (r * 3 + g * 6 + b) / 10; }
};

// The average of the 5 x 5 pixels round a point given in our screen convention (origin bottom-left).
Rgb Sample(const PixelImage& image, Vec2 screen) {
    const int cx = static_cast<int>(screen.x);
    // Image rows count down from the top while screen y counts up, hence the flip: in an image 480
    // high, y = 475 becomes row 4.
    const int cy = image.height - 1 - static_cast<int>(screen.y);
    int r = 0, g = 0, b = 0, n = 0;
    for (int y = cy - 2; y <= cy + 2; ++y) {
        for (int x = cx - 2; x <= cx + 2; ++x) {
            // Pixels beyond the border are left out and not counted in n, so a sample at the edge
            // is not darkened by them.
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            const std::uint8_t* p = image.Pixel(x, y);
            r += p[0], g += p[1], b += p[2], ++n;
        }
    }
    // A point more than two pixels outside the image collects nothing; it yields black instead of
    // dividing by zero.
    return n == 0 ? Rgb{0, 0, 0} : Rgb{r / n, g / n, b / n};
}

int DistinctColours(const PixelImage& image) {
    std::set<std::uint32_t> seen;
    // Looks at one pixel in seven (4 bytes each), about 18,500 of a 270 x 480 image. The result is
    // therefore a lower bound on the number of colours, which suits the "more than N" checks.
    // Alpha is ignored.
    for (std::size_t i = 0; i < image.rgba.size(); i += 4 * 7)
        seen.insert(image.rgba[i] << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2]);
    return static_cast<int>(seen.size());
}

// A real window under X (Xvfb with Mesa's software renderer in CI) drawing a fixture scene.
class ScreenshotTest : public Test::EngineFixture {
protected:
    // The display check comes first so that nothing is built for a skipped test. The engine owns
    // both systems; the raw pointers kept here are borrowed. Once a display exists, failing to get
    // a window is a test failure and no longer a skip.
    void SetUp() override {
        REQUIRE_DISPLAY();
        RegisterRenderComponents(engine_.factory());
        input_ = engine_.AddSystem(std::make_unique<InputSystem>());
        render_ = engine_.AddSystem(std::make_unique<RenderSystem>(
            std::make_shared<RenderAssets>(Zarno::Test::SourceDir() / "tests/fixtures/assets")));
        engine_.SetSceneLoader(
            std::make_shared<SceneFileLoader>(engine_, Zarno::Test::SourceDir() / "tests/fixtures/assets"));
        WindowedPlatformSettings settings;
        settings.window.width = 270;
        settings.window.height = 480;
        settings.window.vsync = false;
        settings.window.fallbackFrameLimit = 0;
        settings.overlay = false;
        std::string error;
        platform_ = WindowedPlatform::Create(*input_, *render_, nullptr, settings, error);
        ASSERT_TRUE(platform_) << "a display is set but no window could be had: " << error;
    }
    // Drops the platform while the engine's systems it was created on still exist. This also runs
    // after a skipped SetUp, when the pointer is still null and the reset does nothing.
    void TearDown() override { platform_.reset(); }

    // The request has to precede the frame, because the frame fulfils it and LastCapture() then
    // returns the result.
    PixelImage Capture() {
        render_->RequestCapture();
        Frames(1);
        return render_->LastCapture();
    }

    InputSystem* input_ = nullptr;
    RenderSystem* render_ = nullptr;
    std::unique_ptr<WindowedPlatform> platform_;
};

TEST_F(ScreenshotTest, BallAppearsWhereTheCameraProjectsItWithItsShadowBeside) {
    engine_.LoadScene("RenderBall");
    Frames(2);
    const PixelImage image = Capture();
    // Saved ahead of the assertions, so the picture is there to look at even when one of them ends
    // the test.
    if (const char* keep = std::getenv("ZARNO_KEEP_SCREENSHOT")) {
        std::string error;
        image.WritePng(keep, error);
    }
    ASSERT_EQ(image.width, platform_->window().DrawableWidth());
    ASSERT_EQ(image.height, platform_->window().DrawableHeight());
    EXPECT_GT(DistinctColours(image), 30) << "the frame is (nearly) one flat colour";

    const Camera* camera = render_->MainCamera();
    ASSERT_NE(camera, nullptr);
    // Projects with the captured image's own size, so the sample points stay right if the drawable
    // differs from the requested window size.
    auto at = [&](Vec3 world) { return Vec2(camera->WorldToScreenPoint(world, image.width, image.height)); };

    const Rgb ball = Sample(image, at(Vec3(0, 1, 0)));
    EXPECT_GT(ball.r, 130);
    EXPECT_LT(ball.g, 90);
    EXPECT_LT(ball.b, 90);
    const Rgb ground = Sample(image, at(Vec3(-1.2f, 0, 0.5f)));
    EXPECT_GT(ground.g, ground.r + 30);
    EXPECT_GT(ground.g, ground.b + 30);
    // The sky is a gradient: pale (#C0E0FF) at the horizon, bluer (toward #3080E0) higher up.
    const Rgb skyTop = Sample(image, Vec2(image.width / 2, image.height - 3));
    // A point 400 units away and only 4 up lies practically on the horizon. Its red must be within
    // 16 of 0xC0, that is 176 to 208.
    const Rgb horizon = Sample(image, at(Vec3(0, 4, 400)));
    EXPECT_GT(skyTop.b, skyTop.r + 60);
    EXPECT_NEAR(horizon.r, 0xC0, 16);
    EXPECT_GT(horizon.r, skyTop.r + 30);
    // The light travels along +x and down at 50°: the ball's shadow falls on the ground to its right.
    const Rgb shadow = Sample(image, at(Vec3(1.2f, 0, 0)));
    // Same x as the shadow sample but 1.5 off in z, clear of the shadow. At 50° something at
    // height 1 throws its shadow 1 / tan 50° ≈ 0.84 along +x, which is why the shadow is sought on
    // that side. If lit has a luma of 150, the shadow must be below 120.
    const Rgb lit = Sample(image, at(Vec3(1.2f, 0, -1.5f)));
    EXPECT_LT(shadow.Luma(), lit.Luma() * 8 / 10) << "shadow " << shadow.Luma() << " lit " << lit.Luma();
    // The inactive blue box is not drawn.
    const Rgb hidden = Sample(image, at(Vec3(-2, 1, 0)));
    EXPECT_LT(hidden.b, hidden.g);
}

TEST_F(ScreenshotTest, ConsoleWritesThePngOrSaysWhyNot) {
    engine_.LoadScene("RenderBall");
    Frames(1);
    Console console(engine_);
    RegisterRenderCommands(console, engine_, *render_);
    Zarno::Test::TempDir dir;
    const std::string file = (dir.path() / "shot.png").string();
    const auto answer = nlohmann::json::parse(*console.Execute("screenshot " + file));
    ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    EXPECT_EQ(answer["value"]["width"], platform_->window().DrawableWidth());
    PixelImage read;
    std::string error;
    // Reading the file back shows that a usable PNG reached the disk, beyond the command's own
    // answer.
    ASSERT_TRUE(PixelImage::ReadFile(file, read, error)) << error;
    EXPECT_EQ(read.width, platform_->window().DrawableWidth());
    EXPECT_GT(DistinctColours(read), 30);

    // The directory does not exist, so writing must fail. The reply is still JSON, with ok false
    // and an error naming the path.
    const auto refused = nlohmann::json::parse(*console.Execute("screenshot /nonexistent/dir/shot.png"));
    EXPECT_FALSE(refused["ok"].get<bool>());
    EXPECT_NE(refused["error"].get<std::string>().find("/nonexistent/dir/shot.png"), std::string::npos);
}

// Builds its own engine because the fixture switches the overlay off, while here the setting keeps
// its default.
TEST(OverlayTest, F1ShowsTheOverlayOverTheFrameButNotInScreenshots) {
    REQUIRE_DISPLAY();
    EngineSettings engineSettings;
    engineSettings.fixedFrameTime = true;
    Engine engine(engineSettings);
    RegisterRenderComponents(engine.factory());
    auto* input = engine.AddSystem(std::make_unique<InputSystem>());
    auto* render = engine.AddSystem(std::make_unique<RenderSystem>(std::make_shared<RenderAssets>(".")));
    engine.SetSceneLoader(
        std::make_shared<SceneFileLoader>(engine, Zarno::Test::SourceDir() / "tests/fixtures/assets"));
    WindowedPlatformSettings settings;
    settings.window.width = 270;
    settings.window.height = 480;
    settings.window.vsync = false;
    settings.window.fallbackFrameLimit = 0;
    std::string error;
    auto platform = WindowedPlatform::Create(*input, *render, nullptr, settings, error);
    ASSERT_TRUE(platform) << error;
    engine.LoadScene("RenderBall");
    engine.RunFrame();
    render->RequestCapture();
    engine.RunFrame();
    // Kept as a copy, because the capture requested below replaces the last one.
    const PixelImage without = render->LastCapture();

    input->InjectKey(Key::F1);
    render->RequestCapture();
    engine.RunFrame();  // the overlay opens on this frame, with the object tree
    // These frames draw with the overlay open and request no capture, so LastCapture() still holds
    // the frame on which it opened.
    for (int i = 0; i < 3; ++i) engine.RunFrame();
    ASSERT_FALSE(without.Empty());
    ASSERT_NE(platform->overlay(), nullptr);
    EXPECT_TRUE(platform->overlay()->visible());
    EXPECT_EQ(render->LastCapture().rgba, without.rgba);
    // GL keeps an error flag until it is read, so this also covers errors raised in the earlier
    // frames.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    input->InjectKey(Key::F1);
    engine.RunFrame();
    EXPECT_FALSE(platform->overlay()->visible());
}

// The real executable, as a tester would run it.
TEST(ScreenshotRunTest, ZarnoWritesTheRenderTestSceneAfterItsFrames) {
    REQUIRE_DISPLAY();
    Zarno::Test::TempDir dir;
    const std::filesystem::path file = dir.path() / "RenderTest.png";
    const std::string command =
        std::string(ZARNO_EXECUTABLE) + " --assets " + (Zarno::Test::SourceDir() / "assets").string() +
        " --scene RenderTest --size 270x480" + " --data-dir " + dir.path().string() + " --screenshot " +
        file.string() + " --frames 3 2>" + (dir.path() / "log.txt").string();
    // Zero means the shell ran the program and it exited with success; its error output goes to
    // log.txt in the temporary directory.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    PixelImage image;
    std::string error;
    ASSERT_TRUE(PixelImage::ReadFile(file.string(), image, error)) << error;
    EXPECT_EQ(image.width, 270);
    EXPECT_EQ(image.height, 480);
    EXPECT_GT(DistinctColours(image), 50);
    const Rgb sky = Sample(image, Vec2(135, 475));
    EXPECT_GT(sky.b, sky.r);
}

}  // namespace
}  // namespace Zarno
