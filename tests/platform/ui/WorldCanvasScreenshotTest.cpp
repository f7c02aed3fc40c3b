// A world canvas drawn by the real renderer in a real window (Xvfb with Mesa's software renderer in
// CI): where the camera sees its object, the right way round, hidden where the 3D world stands in front
// of it, and under the screen canvases.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/WindowedPlatform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRegistration.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace Zarno::Test {
namespace {

struct Rgb {
    int r, g, b;
};

// The average of the 5 x 5 pixels round a point given in our screen convention (origin bottom-left).
Rgb Sample(const PixelImage& image, Vec2 screen) {
    const int cx = static_cast<int>(screen.x);
    // Image rows run from the top, so y is flipped: in an image 480 pixels high, screen y 0 is row
    // 479.
    const int cy = image.height - 1 - static_cast<int>(screen.y);
    int r = 0, g = 0, b = 0, n = 0;
    for (int y = cy - 2; y <= cy + 2; ++y) {
        for (int x = cx - 2; x <= cx + 2; ++x) {
            // Pixels off the image are left out of both sum and count, so a point near the edge
            // still gets a true average and one far outside gives black.
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            const std::uint8_t* p = image.Pixel(x, y);
            r += p[0], g += p[1], b += p[2], ++n;
        }
    }
    return n == 0 ? Rgb{0, 0, 0} : Rgb{r / n, g / n, b / n};
}

// Puts a UI system and a renderer on a real window. SetUp builds in a fixed order: component
// types, systems, window, then the UI renderer, which needs the window's GL context; TearDown
// undoes the last two in reverse.
class WorldCanvasScreenshotTest : public EngineFixture {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0')
            GTEST_SKIP() << "no X display: run through ./test or scripts/with-display, which start Xvfb";
        RegisterRenderComponents(engine_.factory());
        RegisterUiComponents(engine_.factory());
        input_ = engine_.AddSystem(std::make_unique<InputSystem>());
        render_ = engine_.AddSystem(std::make_unique<RenderSystem>(std::make_shared<RenderAssets>(".")));
        UiSettings ui;
        ui.drawInRenderHook = false;  // as in the game: a layer of the renderer
        ui_ = engine_.AddSystem(std::make_unique<UiSystem>(engine_, ui));
        // Inside the lambda ui is the system, copied from ui_, and not the settings variable of
        // the same name above.
        render_->AddLayer([ui = ui_](Engine& engine) { ui->Draw(engine); });
        WindowedPlatformSettings settings;
        settings.window.width = 270;
        settings.window.height = 480;
        settings.window.vsync = false;
        settings.window.fallbackFrameLimit = 0;
        settings.overlay = false;
        std::string error;
        platform_ = WindowedPlatform::Create(*input_, *render_, nullptr, settings, error);
        // Once a display is set, a missing window counts as a failure and not as a skip.
        ASSERT_TRUE(platform_) << "a display is set but no window could be had: " << error;
        // Drawable pixels can differ from the requested window size. The test projects its points
        // into the same drawable size, so both agree on coordinates.
        ui_->SetScreenSize(
            Vec2(float(platform_->window().DrawableWidth()), float(platform_->window().DrawableHeight())));
        ui_->AttachRenderer(UiRenderer::Create());
        ASSERT_NE(ui_->renderer(), nullptr);
    }
    void TearDown() override {
        // GL objects must go while their context lives, so the renderer is dropped before the
        // window. TearDown also runs after a skip, when ui_ is still null.
        if (ui_ != nullptr) ui_->AttachRenderer(nullptr);
        platform_.reset();
    }

    GameObject* Box(const char* name, Vec3 position, Vec3 scale, Color color) {
        GameObject* o = engine_.CreateObject(name);
        o->SetLocalPosition(position);
        o->SetLocalScale(scale);
        auto* mesh = o->AddComponent<MeshRenderer>();
        mesh->color = color;
        // Unlit, so the colour reaches the screen unshaded and can be compared with a number.
        mesh->lit = false;
        return o;
    }
    Image* Panel(GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Color color) {
        GameObject* o = engine_.CreateObject("panel", parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        // No size beyond the anchors: the panel fills exactly the part of the parent they mark
        // out.
        rt->sizeDelta = Vec2(0);
        auto* image = o->AddComponent<Image>();
        image->color = color;
        return image;
    }

    InputSystem* input_ = nullptr;
    RenderSystem* render_ = nullptr;
    UiSystem* ui_ = nullptr;
    std::unique_ptr<WindowedPlatform> platform_;
};

TEST_F(WorldCanvasScreenshotTest, DrawsWhereTheCameraSeesItBehindTheWorldInFrontAndUnderTheScreen) {
    GameObject* cameraObject = engine_.CreateObject("Main Camera");
    cameraObject->SetLocalPosition(Vec3(0, 1, -6));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->useSky = false;
    camera->backgroundColor = Color{0.1f, 0.1f, 0.1f, 1};
    camera->main = true;
    // A grey wall hides the lower third of the panel.
    Box("Wall", Vec3(0, 0.2f, 0), Vec3(6, 1.2f, 0.2f), Color{0.5f, 0.5f, 0.5f, 1});

    // A 4 m x 1 m panel 2 m behind the wall: blue on its left half, red on its right.
    GameObject* bar = engine_.CreateObject("Bar");
    bar->SetLocalPosition(Vec3(0, 1, 2));
    bar->AddComponent<RectTransform>();
    auto* world = bar->AddComponent<Canvas>();
    world->worldSpace = true;
    // Divided by the 100 units per metre below and centred on the bar, this spans x from -2 to 2
    // and y from 0.5 to 1.5 in the world.
    world->worldSize = Vec2(400, 100);
    world->unitsPerMetre = 100;
    Panel(bar, Vec2(0, 0), Vec2(0.5f, 1), Color{0.1f, 0.2f, 0.95f, 1});
    Panel(bar, Vec2(0.5f, 0), Vec2(1, 1), Color{0.95f, 0.15f, 0.1f, 1});

    // A screen canvas's green square over the panel's upper right corner.
    GameObject* screen = engine_.CreateObject("Screen");
    screen->AddComponent<RectTransform>();
    screen->AddComponent<Canvas>();
    Image* badge = Panel(screen, Vec2(0, 0), Vec2(0, 0), Color{0.1f, 0.9f, 0.2f, 1});
    RectTransform* badgeRect = badge->object().GetComponent<RectTransform>();
    // Both anchors sit at the screen's bottom-left corner and there is no scaler, so
    // anchoredPosition is in screen pixels and, with a centred pivot, names the square's middle.
    badgeRect->pivot = Vec2(0.5f);
    badgeRect->sizeDelta = Vec2(16, 16);

    const int w = platform_->window().DrawableWidth();
    const int h = platform_->window().DrawableHeight();
    auto at = [&](Vec3 p) { return Vec2(camera->WorldToScreenPoint(p, w, h)); };
    badgeRect->anchoredPosition = at(Vec3(1.7f, 1.4f, 2));

    Frames(1);
    // The capture is taken by a frame run after the request, hence the second Frames call before
    // reading it.
    render_->RequestCapture();
    Frames(1);
    const PixelImage image = render_->LastCapture();
    ASSERT_FALSE(image.Empty());
    if (const char* keep = std::getenv("ZARNO_KEEP_SCREENSHOT")) {
        std::string error;
        image.WritePng(keep, error);
    }
    const Rgb left = Sample(image, at(Vec3(-1, 1.3f, 2)));
    const Rgb right = Sample(image, at(Vec3(1, 1.3f, 2)));
    const Rgb hidden = Sample(image, at(Vec3(1, 0.6f, 2)));
    // The panel ends at x 2, and y 1.0 is the camera's own height, so the line of sight passes
    // above the wall and meets the background, whose red is 0.1 x 255, about 25.
    const Rgb beside = Sample(image, at(Vec3(2.4f, 1.0f, 2)));
    const Rgb overlay = Sample(image, at(Vec3(1.7f, 1.4f, 2)));
    EXPECT_GT(left.b, 180) << "the left half is blue: the panel is not mirrored";
    EXPECT_LT(left.r, 80);
    EXPECT_GT(right.r, 180);
    EXPECT_LT(right.b, 80);
    // 0.5 x 255 is about 127, the wall's grey; the panel itself would give a red near 242 here.
    EXPECT_NEAR(hidden.r, 127, 12) << "the wall in front hides the panel";
    EXPECT_NEAR(hidden.b, 127, 12);
    EXPECT_LT(beside.r, 40) << "nothing beyond the panel's 2 m half width";
    EXPECT_GT(overlay.g, 180) << "the screen canvas draws over the world canvas";
    EXPECT_LT(overlay.r, 80);
    // Both halves of the bar go out in one draw call.
    EXPECT_EQ(ui_->renderer()->lastWorldDrawCalls(), 1);
}

}  // namespace
}  // namespace Zarno::Test
