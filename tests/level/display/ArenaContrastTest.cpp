// The arena against the void, as drawn: each first-theme level at its start in a real 540 × 960
// window (Xvfb with Mesa's software renderer in CI), without the HUD.
//
// Which pixels show the arena's lawn and which the void is found by drawing the frame again with
// only that surface recoloured: the pixels that change are exactly where it is seen (past anything in
// front of it, fog included), in every level, whatever stands where. The two are then compared as a
// player sees them, by the contrast ratio of their relative luminances (sRGB, as WCAG defines it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "enemies/MonsterEffectComponents.h"
#include "level/LevelPlayFixture.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/WindowedPlatform.h"

namespace Fendrik {
namespace {

using Test::LevelPlayFixture;

// WCAG 2.1's minimum for the boundary of a graphical object against what is next to it (SC 1.4.11,
// non-text contrast): where the lawn ends must be as plain as the edge of a button.
constexpr double kMinimumContrast = 3.0;
// Void pixels count as bordering the arena within this many pixels of a lawn pixel: the void far from
// the arena fades into the pale horizon on purpose.
constexpr int kBorder = 40;

double Linear(std::uint8_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(const std::uint8_t* p) {
    return 0.2126 * Linear(p[0]) + 0.7152 * Linear(p[1]) + 0.0722 * Linear(p[2]);
}

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

class ArenaContrast : public LevelPlayFixture {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0')
            GTEST_SKIP() << "no X display, so nothing was rendered: run through scripts/with-display";
        LevelPlayFixture::SetUp();
        // The later levels place monsters and props.
        RegisterMonsterEffectComponents(engine_.factory());
        render_ = engine_.AddSystem(std::make_unique<Zarno::RenderSystem>(
            std::make_shared<Zarno::RenderAssets>(Zarno::Test::SourceDir() / "assets")));
        Zarno::WindowedPlatformSettings settings;
        settings.window.width = 540;
        settings.window.height = 960;
        settings.window.vsync = false;
        settings.window.fallbackFrameLimit = 0;
        settings.overlay = false;
        std::string error;
        platform_ = Zarno::WindowedPlatform::Create(*input_, *render_, nullptr, settings, error);
        ASSERT_TRUE(platform_) << "a display is set but no window could be had: " << error;
    }
    void TearDown() override { platform_.reset(); }

    Zarno::PixelImage Capture() {
        render_->RequestCapture();
        Frames(1);
        return render_->LastCapture();
    }

    // Every renderer under `root` whose object's name starts with `prefix`.
    std::vector<Zarno::MeshRenderer*> Renderers(const std::string& root, const std::string& prefix) {
        std::vector<Zarno::MeshRenderer*> out;
        std::function<void(Zarno::GameObject*)> walk = [&](Zarno::GameObject* o) {
            if (o->name().rfind(prefix, 0) == 0)
                if (auto* r = o->GetComponent<Zarno::MeshRenderer>()) out.push_back(r);
            for (Zarno::GameObject* c : o->children()) walk(c);
        };
        if (Zarno::GameObject* top = At(root)) walk(top);
        return out;
    }

    // The pixels that change when the renderers are drawn magenta instead.
    std::vector<bool> Where(const Zarno::PixelImage& frame,
                            const std::vector<Zarno::MeshRenderer*>& renderers) {
        std::vector<Zarno::Color> kept;
        for (auto* r : renderers) {
            kept.push_back(r->color);
            r->color = Zarno::Color{1.0f, 0.0f, 1.0f, 1.0f};
        }
        const Zarno::PixelImage marked = Capture();
        for (std::size_t i = 0; i < renderers.size(); ++i) renderers[i]->color = kept[i];
        std::vector<bool> mask(static_cast<std::size_t>(frame.width) * frame.height, false);
        for (std::size_t i = 0; i < mask.size(); ++i) {
            int change = 0;
            for (int c = 0; c < 3; ++c) change += std::abs(frame.rgba[i * 4 + c] - marked.rgba[i * 4 + c]);
            mask[i] = change > 24;
        }
        return mask;
    }

    // The arena's ground plates (the renderers under Arena/Dressing whose names start with one of
    // `plates`) against the void that borders them, in the open level `level`, once the camera has
    // settled.
    void ExpectGroundStandsOutFromTheVoid(const std::string& level, const std::vector<std::string>& plates) {
        Frames(60);                         // the camera settles behind the ball
        engine_.time().SetTimeScale(0.0f);  // coins, stars and clouds hold still between the frames compared
        Frames(2);
        const Zarno::PixelImage frame = Capture();
        ASSERT_FALSE(frame.Empty());
        std::vector<Zarno::MeshRenderer*> ground;
        for (const std::string& plate : plates) {
            const std::vector<Zarno::MeshRenderer*> some = Renderers("Arena/Dressing", plate);
            ground.insert(ground.end(), some.begin(), some.end());
        }
        const std::vector<bool> lawn = Where(frame, ground);
        const std::vector<bool> voidMask = Where(frame, Renderers("Backdrop", "Void"));
        engine_.time().SetTimeScale(1.0f);
        if (const char* keep = std::getenv("ZARNO_KEEP_SCREENSHOTS")) {
            std::string error;
            frame.WritePng(std::string(keep) + "/" + level + ".png", error);
        }

        // Void pixels within kBorder of the lawn: a row pass then a column pass of the lawn's reach.
        const int w = frame.width, h = frame.height;
        std::vector<int> rowReach(static_cast<std::size_t>(w) * h, 0), reach(rowReach.size(), 0);
        for (int y = 0; y < h; ++y) {
            int last = -1000000;
            for (int x = 0; x < w; ++x) {
                if (lawn[static_cast<std::size_t>(y) * w + x]) last = x;
                rowReach[static_cast<std::size_t>(y) * w + x] = x - last <= kBorder;
            }
            last = 1000000;
            for (int x = w - 1; x >= 0; --x) {
                if (lawn[static_cast<std::size_t>(y) * w + x]) last = x;
                rowReach[static_cast<std::size_t>(y) * w + x] |= last - x <= kBorder;
            }
        }
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) {
                bool near = false;
                for (int dy = -kBorder; dy <= kBorder && !near; dy += 2) {
                    const int yy = y + dy;
                    near = yy >= 0 && yy < h && rowReach[static_cast<std::size_t>(yy) * w + x];
                }
                reach[static_cast<std::size_t>(y) * w + x] = near;
            }
        }
        std::vector<double> lawnLight, voidLight;
        for (std::size_t i = 0; i < lawn.size(); ++i) {
            const double l = Luminance(&frame.rgba[i * 4]);
            if (lawn[i]) lawnLight.push_back(l);
            if (voidMask[i] && reach[i]) voidLight.push_back(l);
        }
        const std::size_t pixels = lawn.size();
        ASSERT_GT(lawnLight.size(), pixels / 4) << "the lawn fills most of the view";
        ASSERT_GT(voidLight.size(), pixels / 1000) << "some void borders the arena in view";
        const double contrast = (Median(lawnLight) + 0.05) / (Median(voidLight) + 0.05);
        EXPECT_GE(contrast, kMinimumContrast)
            << "lawn " << Median(lawnLight) << ", void " << Median(voidLight) << " over " << voidLight.size()
            << " pixels";
        std::printf("%s: ground against bordering void %.2f:1 (%zu void pixels)\n", level.c_str(), contrast,
                    voidLight.size());
    }

    Zarno::RenderSystem* render_ = nullptr;
    std::unique_ptr<Zarno::WindowedPlatform> platform_;
};

// The lawn against the void that borders it: the void is a deep tone of the sky, the lawn is lit
// bright, so a player sees at once where the arena ends. A void drawn in the ground's colour (as the
// arenas once were) measures about 1:1 here.
TEST_F(ArenaContrast, TheLawnStandsOutFromTheVoidAtItsBorderInEveryLevel) {
    for (int index = 0; index < 5; ++index) {
        const std::string level = LevelData::SceneName("meadow", index);
        SCOPED_TRACE(level);
        ASSERT_NE(Open(index), nullptr);
        ExpectGroundStandsOutFromTheVoid(level, {"Turf"});
    }
}

// The snow's white fields and its pale ice sheets against its deep blue void, in every snow level and
// bonus level. The fixture's catalogue holds only the meadow, so the scenes open without progress.
TEST_F(ArenaContrast, SnowAndIceStandOutFromTheVoidAtTheirBorderInEveryLevel) {
    std::vector<std::string> levels;
    for (int index = 0; index < 20; ++index) {
        levels.push_back(LevelData::SceneName("snow", index));
        if (index % 5 == 4) levels.push_back(LevelData::SceneName("snow", index) + "_bonus");
    }
    for (const std::string& level : levels) {
        SCOPED_TRACE(level);
        engine_.LoadScene(level);
        Frames(2);
        ASSERT_EQ(engine_.activeScene().name(), level) << engine_.lastLoadError();
        ASSERT_NE(LevelScene::Instance(engine_), nullptr);
        ExpectGroundStandsOutFromTheVoid(level, {"Turf", "Sheet"});
    }
}

}  // namespace
}  // namespace Fendrik
