// Renders the UI kit's gallery in a real window (SDL2, OpenGL ES 3, Mesa; Xvfb when there is no
// display), writes it to build/<preset>/ui-gallery.png and checks what is on it.
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <vector>

#include "motion/MotionComponents.h"
#include "platform/core/AssetFiles.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneFileLoader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRegistration.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiSystem.h"
#include "support/TestPaths.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define ZARNO_DRIVER_ALLOCATIONS_BEGIN __lsan_disable()
#define ZARNO_DRIVER_ALLOCATIONS_END __lsan_enable()
#else
#define ZARNO_DRIVER_ALLOCATIONS_BEGIN
#define ZARNO_DRIVER_ALLOCATIONS_END
#endif

namespace Zarno::Test {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Clears the frame as the 3D renderer would before the UI draws over it.
class ClearSystem : public EngineSystem {
public:
    void Render(Engine&) override {
        glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

class UiScreenshotTest : public ::testing::Test {
protected:
    // The GL driver (llvmpipe compiles shaders and draws through LLVM) and the X connection keep
    // allocations that they free only at exit, if at all, and are unloaded before the leak check can
    // name them: this test is not leak-checked (the UI's own code is, in test_ui).
    void SetUp() override {
        ZARNO_DRIVER_ALLOCATIONS_BEGIN;
        Open();
    }
    void Open() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display for a window: " << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window_ = SDL_CreateWindow("Zarno UI gallery", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                   kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_ == nullptr) GTEST_SKIP() << "cannot open a GL window: " << SDL_GetError();
        context_ = SDL_GL_CreateContext(window_);
        if (context_ == nullptr) GTEST_SKIP() << "no OpenGL ES 3 context: " << SDL_GetError();
    }
    void TearDown() override {
        ZARNO_DRIVER_ALLOCATIONS_BEGIN;
        if (context_ != nullptr) SDL_GL_DeleteContext(context_);
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_Quit();
        ZARNO_DRIVER_ALLOCATIONS_END;  // after the test body, which runs between SetUp and TearDown
    }
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

TEST_F(UiScreenshotTest, GalleryDrawsTheKitInAFewDrawCalls) {
    EngineSettings settings;
    settings.fixedFrameTime = true;
    Engine engine(settings);
    RegisterUiComponents(engine.factory());
    // The kit's buttons carry the game's press effect.
    Fendrik::RegisterMotionComponents(engine.factory());
    const auto assets = SourceDir() / "assets";
    engine.AddService(std::make_shared<AssetFiles>(assets));
    engine.SetSceneLoader(std::make_shared<SceneFileLoader>(engine, assets));
    engine.AddSystem(std::make_unique<ClearSystem>());
    UiSystem* ui = engine.AddSystem(std::make_unique<UiSystem>(engine));
    ui->SetScreenSize(Vec2(kWidth, kHeight));
    auto renderer = UiRenderer::Create();
    ASSERT_NE(renderer, nullptr);
    ui->AttachRenderer(std::move(renderer));

    engine.LoadScene("UiGallery");
    for (int i = 0; i < 30; ++i) engine.RunFrame();  // past the popup's pop-in
    ASSERT_TRUE(engine.lastLoadError().empty()) << engine.lastLoadError();

    std::vector<std::uint8_t> pixels(std::size_t(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    const auto at = [&](int x, int y) { return &pixels[(std::size_t(y) * kWidth + std::size_t(x)) * 4]; };

    // To PNG, top row first.
    std::vector<std::uint8_t> flipped(pixels.size());
    for (int y = 0; y < kHeight; ++y)
        std::copy_n(at(0, kHeight - 1 - y), kWidth * 4, &flipped[std::size_t(y) * kWidth * 4]);
    const std::string file = (BinaryDir() / "ui-gallery.png").string();
    EXPECT_NE(stbi_write_png(file.c_str(), kWidth, kHeight, 4, flipped.data(), kWidth * 4), 0) << file;

    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i < pixels.size(); i += 64) {
        colours.insert(std::uint32_t(pixels[i]) << 16 | std::uint32_t(pixels[i + 1]) << 8 | pixels[i + 2]);
    }
    EXPECT_GT(colours.size(), 200u) << "the frame looks blank";

    // The primary button's face is the kit's orange where its rectangle is (left of its label).
    GameObject* play = engine.FindPath("Canvas/safe/panel/buttons1/play/PrimaryButton");
    ASSERT_NE(play, nullptr);
    const UiRect r = play->GetComponent<RectTransform>()->screenRect();
    const std::uint8_t* p = at(int(r.min.x + r.width() * 0.08f), int(r.center().y));
    EXPECT_GT(p[0], 215) << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
    EXPECT_GT(p[1], 120);
    EXPECT_LT(p[1], 175);
    EXPECT_LT(p[2], 60);
    // The background above the panel is the light sky blue.
    const std::uint8_t* sky = at(kWidth / 2, kHeight - 8);
    EXPECT_GT(sky[2], 200);
    EXPECT_GT(sky[2], sky[0]);

    EXPECT_LE(ui->renderer()->lastDrawCalls(), 4)
        << "one atlas should keep the screen to a handful of draw calls";
    EXPECT_GE(ui->renderer()->lastDrawCalls(), 1);
}

TEST_F(UiScreenshotTest, ARepeatingPictureShowsNoSeamWhereItWraps) {
    TempDir assets;
    std::filesystem::create_directories(assets.path() / "ui");
    std::ofstream(assets.path() / "ui" / "red.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 16"><rect width="64" height="16" fill="#FF0000"/></svg>)";
    EngineSettings settings;
    settings.fixedFrameTime = true;
    Engine engine(settings);
    RegisterUiComponents(engine.factory());
    engine.AddService(std::make_shared<AssetFiles>(assets.path()));
    engine.AddSystem(std::make_unique<ClearSystem>());
    UiSystem* ui = engine.AddSystem(std::make_unique<UiSystem>(engine));
    ui->SetScreenSize(Vec2(kWidth, kHeight));
    auto renderer = UiRenderer::Create();
    ASSERT_NE(renderer, nullptr);
    ui->AttachRenderer(std::move(renderer));
    GameObject* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>();
    GameObject* strip = engine.CreateObject("strip", canvas);
    auto* rt = strip->AddComponent<RectTransform>();
    rt->sizeDelta = Vec2(800.0f, 200.0f);
    auto* image = strip->AddComponent<Image>();
    image->sprite = AssetRef{"ui/red.svg"};

    // Offsets that put the wrap on a pixel's centre (the strip is 400 pixels wide), where a sample
    // reaches half a texel past the picture's edge.
    for (const float offset : {1.0f - 200.5f / 400.0f, 1.0f - 300.5f / 400.0f, -99.5f / 400.0f}) {
        SCOPED_TRACE(offset);
        image->uvOffset = Vec2(offset, 0.0f);
        engine.RunFrame();
        std::vector<std::uint8_t> row(std::size_t(kWidth) * 4);
        glReadPixels(0, kHeight / 2, kWidth, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        // The strip spans x 70..470 on this screen; every column of it is the picture's red, the
        // one where the picture wraps around included.
        int off = 0;
        for (int x = 72; x < 468; ++x) {
            const std::uint8_t* p = &row[std::size_t(x) * 4];
            if (p[0] < 235 || p[1] > 20 || p[2] > 20) {
                ADD_FAILURE() << "column " << x << ": " << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
                if (++off > 3) break;
            }
        }
    }
}

}  // namespace
}  // namespace Zarno::Test
