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
#include "platform/core/Log.h"
#include "platform/core/SceneFileLoader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiRegistration.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTextureStore.h"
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

// The frame's pixels, bottom row first (as GL reads them).
std::vector<std::uint8_t> ReadFrame() {
    std::vector<std::uint8_t> pixels(std::size_t(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

std::uint32_t RgbAt(const std::vector<std::uint8_t>& frame, int x, int y) {
    const std::uint8_t* p = &frame[(std::size_t(y) * kWidth + std::size_t(x)) * 4];
    return std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
}

TEST_F(UiScreenshotTest, TexturesLiveOnTheGpuAndTakeWritesAndClearsMadeAfterTheUpload) {
    auto renderer = UiRenderer::Create();
    ASSERT_NE(renderer, nullptr);
    UiTextureStore store;
    constexpr int kSize = 64;
    // An 8 x 8 block of one colour.
    auto block = [](std::uint32_t rgb) {
        std::vector<std::uint8_t> b;
        for (int i = 0; i < 8 * 8; ++i)
            b.insert(b.end(), {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255});
        return b;
    };
    // Shows the texture pixel for pixel in the bottom-left corner (texture row r on screen row r).
    auto show = [&](std::uint32_t texture) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        UiDrawList list;
        UiQuad q;
        q.rect = UiRect{Vec2(0.0f), Vec2(float(kSize))};
        q.mode = UiQuad::Image;
        q.texture = texture;
        list.Add(q);
        renderer->Draw(list, store, Vec2(kWidth, kHeight));
        return ReadFrame();
    };
    constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kNone = 0;

    const std::uint32_t held = store.Create(kSize, kSize);
    store.Write(held, 8, 8, 8, 8, block(kRed).data());
    std::vector<std::uint8_t> frame = show(held);
    EXPECT_EQ(RgbAt(frame, 10, 10), kRed) << "written before the first upload";
    EXPECT_EQ(RgbAt(frame, 40, 40), kNone);
    EXPECT_TRUE(store.Get(held)->pixels.empty()) << "uploaded: the copy here is dropped";

    const std::uint32_t page = store.Create(kSize, kSize);
    EXPECT_TRUE(store.Get(page)->pixels.empty()) << "made on the GPU only";
    store.Write(page, 40, 40, 8, 8, block(kGreen).data());
    frame = show(page);
    EXPECT_EQ(RgbAt(frame, 42, 42), kGreen);
    EXPECT_EQ(RgbAt(frame, 10, 10), kNone) << "a texture made on the GPU starts transparent";

    store.Write(page, 8, 40, 8, 8, block(kRed).data());
    store.Clear(page);
    store.Write(page, 8, 40, 8, 8, block(kBlue).data());
    frame = show(page);
    EXPECT_EQ(RgbAt(frame, 42, 42), kNone) << "cleared on the GPU";
    EXPECT_EQ(RgbAt(frame, 10, 42), kBlue) << "the write after the clear, not the one before it";
    EXPECT_EQ(RgbAt(show(held), 10, 10), kRed) << "the other texture is left as it was";
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(UiScreenshotTest, ATextChangedAfterTheAtlasWentToTheGpuShowsItsNewGlyphs) {
    EngineSettings settings;
    settings.fixedFrameTime = true;
    Engine engine(settings);
    RegisterUiComponents(engine.factory());
    Fendrik::RegisterMotionComponents(engine.factory());  // the kit's buttons press
    const auto assets = SourceDir() / "assets";
    engine.AddService(std::make_shared<AssetFiles>(assets));
    engine.SetSceneLoader(std::make_shared<SceneFileLoader>(engine, assets));
    engine.AddSystem(std::make_unique<ClearSystem>());
    UiSystem* ui = engine.AddSystem(std::make_unique<UiSystem>(engine));
    ui->SetScreenSize(Vec2(kWidth, kHeight));
    ui->AttachRenderer(UiRenderer::Create());
    ASSERT_NE(ui->renderer(), nullptr);
    engine.LoadScene("UiGallery");
    for (int i = 0; i < 3; ++i) engine.RunFrame();
    const UiTextureStore& store = ui->resources().textures();
    ASSERT_GE(store.count(), 1u);
    for (std::uint32_t id = 1; id <= store.count(); ++id) EXPECT_TRUE(store.Get(id)->pixels.empty()) << id;

    // The title is white on the sky; without text its box holds no white.
    GameObject* title = engine.FindPath("Canvas/safe/title");
    ASSERT_NE(title, nullptr);
    const UiRect r = title->GetComponent<RectTransform>()->screenRect();
    auto whitePixels = [&] {
        const std::vector<std::uint8_t> frame = ReadFrame();
        int white = 0;
        for (int y = int(r.min.y); y < int(r.max.y); ++y) {
            for (int x = std::max(0, int(r.min.x)); x < std::min(kWidth, int(r.max.x)); ++x)
                white += (RgbAt(frame, x, y) & 0xF0F0F0) == 0xF0F0F0 ? 1 : 0;
        }
        return white;
    };
    auto* text = title->GetComponent<Text>();
    text->text = "";
    engine.RunFrame();
    EXPECT_EQ(whitePixels(), 0);
    text->text = "QJ&%";  // glyphs the gallery has not drawn
    engine.RunFrame();
    EXPECT_GT(whitePixels(), 400);

    // After the atlas starts afresh, its pages are cleared on the GPU and filled again.
    LogCapture log;
    ui->resources().RequestAtlasReset();
    engine.RunFrame();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "UI atlas full"));
    EXPECT_GT(whitePixels(), 400);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
}  // namespace Zarno::Test
