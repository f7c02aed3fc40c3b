// At the start of every level of the first theme, with the "Ready?" card up, the player sees the goal:
// it lies on the screen and nothing the UI draws covers it. Run in the game's real window at a phone's
// shapes and a landscape one: the UI elements that draw something (any colour not fully transparent,
// any text) keep their rectangles off the goal's screen box, and inside that box the frame drawn with
// the UI is the frame drawn without it. Nothing covers the ball either, and the HUD's own pieces (the
// counters, the buttons, the title, the wallet, the hint and the card) do not overlap one another.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "level/ZarnoGoal.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/PixelImage.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestPaths.h"

namespace Zarno {
namespace {

constexpr int kLevels = 5;

struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;  // pixels, origin bottom-left
    void Add(float x, float y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    bool Overlaps(const UiRect& r) const {
        return r.min.x < x1 && r.max.x > x0 && r.min.y < y1 && r.max.y > y0;
    }
};

// What the probe saw at one level's start.
struct LevelView {
    Box goal;
    bool goalInFront = true;
    std::vector<std::string> covering;  // paths of the drawn UI elements over the goal
    std::vector<std::string> crowded;   // pairs of HUD pieces whose rectangles overlap
    std::vector<std::string> overBall;  // paths of the drawn UI elements over the ball
    PixelImage withUi, withoutUi;
};

// The goal's mouth (its trigger volume) as the level's main camera projects it, grown by a margin of
// 2.5 % of the screen's width so that the posts and a little air round them stay clear too.
Box GoalBox(Engine& engine, const Camera& camera, int width, int height, bool& inFront) {
    Box box;
    const auto* goal = engine.FindFirst<Fendrik::ZarnoGoal>();
    const auto* trigger = goal != nullptr ? goal->object().GetComponent<BoxCollider>() : nullptr;
    if (trigger == nullptr) return box;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                        (corner & 4) ? 0.5f : -0.5f);
        const Vec3 world = goal->object().TransformPoint(trigger->center + sign * trigger->size);
        const Vec3 screen = camera.WorldToScreenPoint(world, width, height);
        inFront = inFront && screen.z > 0.0f;
        box.Add(screen.x, screen.y);
    }
    const float margin = 0.025f * static_cast<float>(width);
    box.x0 -= margin, box.y0 -= margin, box.x1 += margin, box.y1 += margin;
    return box;
}

bool Overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && a.max.x > b.min.x && a.min.y < b.max.y && a.max.y > b.min.y;
}

// The HUD's pieces on screen at a level's start: the counters, buttons and title of the top row, the
// wallet's two counters, the tutorial's hint where the level has one, and the "Ready?" card; any two
// that overlap are named.
std::vector<std::string> CrowdedHudPieces(Engine& engine) {
    std::vector<const GameObject*> pieces;
    auto add = [&](const GameObject* parent) {
        if (parent == nullptr) return;
        for (const GameObject* child : parent->children()) {
            const auto* rect = child->GetComponent<RectTransform>();
            if (child->activeInHierarchy() && rect != nullptr && rect->laidOut() && child->name() != "wallet")
                pieces.push_back(child);
        }
    };
    add(engine.FindPath("Canvas/safe/hud"));
    add(engine.FindPath("Canvas/safe/hud/wallet"));
    const GameObject* card = engine.FindPath("Canvas/startMenu/panel");
    if (card != nullptr) pieces.push_back(card);
    std::vector<std::string> crowded;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            // The card is up over the tutorial's hint until Play is pressed: the hint is for the play.
            if (pieces[j] == card && pieces[i]->name() == "tutorial") continue;
            if (Overlap(pieces[i]->GetComponent<RectTransform>()->screenRect(),
                        pieces[j]->GetComponent<RectTransform>()->screenRect()))
                crowded.push_back(pieces[i]->Path() + " and " + pieces[j]->Path());
        }
    }
    if (pieces.size() < 7) crowded.push_back("only " + std::to_string(pieces.size()) + " HUD pieces found");
    return crowded;
}

// The ball's screen box: the 1 m cube round its centre as the camera projects it.
Box BallBox(Engine& engine, const Camera& camera, int width, int height) {
    Box box;
    const GameObject* ball = engine.FindPath("BallHolder/Ball");
    if (ball == nullptr) return box;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                        (corner & 4) ? 0.5f : -0.5f);
        const Vec3 screen = camera.WorldToScreenPoint(ball->position() + sign, width, height);
        box.Add(screen.x, screen.y);
    }
    return box;
}

bool DrawsSomething(const GameObject& o) {
    if (const auto* text = o.GetComponent<Text>()) return text->color.a > 0.01f && !text->text.empty();
    if (const auto* image = o.GetComponent<Image>()) return image->color.a > 0.01f;
    if (const auto* raw = o.GetComponent<RawImage>()) return raw->color.a > 0.01f;
    return false;
}

class GoalInView : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0')
            GTEST_SKIP() << "no X display: run through scripts/with-display, which starts Xvfb";
    }

    // Plays the start of every first-theme level from the main menu (not in debug mode, so the level's
    // title shows) and looks at each.
    std::vector<LevelView> Look(int width, int height) {
        const auto dir = std::filesystem::temp_directory_path() /
                         ("zarno-goal-" + std::to_string(width) + "x" + std::to_string(height) + "-" +
                          std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::ostringstream script;
        script << "wait 2.5\n";
        for (int i = 0; i < kLevels; ++i) {
            script << "set DataManager ZarnoDataManager.SelectedLevel " << i << "\n"
                   << "load Level_meadow_00" << i + 1 << "\n"
                   << "frames 100\n"  // the card has popped in; the ball and the camera have settled
                   << "probe look\n"
                   << "probe capture\n"
                   << "frames 3\n"
                   << "probe keep\n"
                   << "probe hideui\n"
                   << "frames 3\n"
                   << "probe capture\n"
                   << "frames 3\n"
                   << "probe keep\n"
                   << "probe thaw\n";
        }
        script << "quit\n";
        std::ofstream(dir / "script.zs") << script.str();

        Options options;
        options.width = width;
        options.height = height;
        options.script = (dir / "script.zs").string();
        options.dataDir = dir.string();
        options.assetsDir = (Zarno::Test::SourceDir() / "assets").string();
        options.cloud = "fake";
        options.ads = "none";
        options.notifications = "fake";
        Application app(options);
        Engine& engine = app.engine();
        std::vector<LevelView> views;
        int kept = 0;
        app.console().Register("probe", [&](const std::vector<std::string>& args) {
            auto* render = engine.GetSystem<RenderSystem>();
            if (args.empty() || render == nullptr)
                return ConsoleReply::Fail("probe look|capture|keep|hideui|thaw");
            if (args[0] == "look") {
                // Still from here on, so that both frames show the same arena.
                engine.time().SetTimeScale(0.0f);
                LevelView view;
                const Camera* camera = render->MainCamera();
                if (camera == nullptr) return ConsoleReply::Fail("no main camera");
                view.goal = GoalBox(engine, *camera, width, height, view.goalInFront);
                const Box ball = BallBox(engine, *camera, width, height);
                for (const Scene* scene : engine.LoadedScenes()) {
                    for (const auto& o : scene->objects()) {
                        const auto* rect = o->GetComponent<RectTransform>();
                        if (rect == nullptr || !o->activeInHierarchy() || !rect->laidOut() ||
                            !DrawsSomething(*o))
                            continue;
                        if (view.goal.Overlaps(rect->screenRect())) view.covering.push_back(o->Path());
                        if (ball.Overlaps(rect->screenRect())) view.overBall.push_back(o->Path());
                    }
                }
                view.crowded = CrowdedHudPieces(engine);
                views.push_back(std::move(view));
                kept = 0;
            } else if (args[0] == "capture") {
                render->RequestCapture();
            } else if (args[0] == "keep") {
                if (views.empty()) return ConsoleReply::Fail("nothing looked at");
                (kept++ == 0 ? views.back().withUi : views.back().withoutUi) = render->LastCapture();
            } else if (args[0] == "hideui") {
                for (const Scene* scene : engine.LoadedScenes()) {
                    for (const auto& o : scene->objects()) {
                        if (o->parent() == nullptr && o->GetComponent<Canvas>() != nullptr)
                            o->SetActive(false);
                    }
                }
            } else if (args[0] == "thaw") {
                engine.time().SetTimeScale(1.0f);
            }
            return ConsoleReply::Ok();
        });
        const int code = app.Run();
        EXPECT_EQ(code, 0);
        std::filesystem::remove_all(dir);
        return views;
    }
};

// The share of pixels inside the box that the UI changed: a pixel of `a` counts when no pixel of `b` at
// or next to it has its colour within a rounding's worth, so the one-pixel shimmer of an edge (the
// camera still easing by a fraction of a pixel) is not taken for something drawn over it.
double ChangedShare(const PixelImage& a, const PixelImage& b, const Box& box) {
    if (a.Empty() || a.width != b.width || a.height != b.height) return 1.0;
    auto near = [](const std::uint8_t* p, const std::uint8_t* q) {
        return std::abs(p[0] - q[0]) <= 24 && std::abs(p[1] - q[1]) <= 24 && std::abs(p[2] - q[2]) <= 24;
    };
    int changed = 0, total = 0;
    for (int y = std::max(1, static_cast<int>(box.y0)); y < std::min(a.height - 1, static_cast<int>(box.y1));
         ++y) {
        const int row = a.height - 1 - y;  // the images' rows run top-down
        for (int x = std::max(1, static_cast<int>(box.x0));
             x < std::min(a.width - 1, static_cast<int>(box.x1)); ++x) {
            ++total;
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy) {
                for (int dx = -1; dx <= 1 && !matched; ++dx)
                    matched = near(a.Pixel(x, row), b.Pixel(x + dx, row + dy));
            }
            if (!matched) ++changed;
        }
    }
    return total == 0 ? 1.0 : static_cast<double>(changed) / total;
}

TEST_P(GoalInView, NoUiCoversTheGoalAtTheStartOfAnyFirstThemeLevel) {
    const auto [width, height] = GetParam();
    const std::vector<LevelView> views = Look(width, height);
    ASSERT_EQ(views.size(), static_cast<std::size_t>(kLevels));
    for (int i = 0; i < kLevels; ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1) + " at " + std::to_string(width) + "x" +
                     std::to_string(height));
        const LevelView& v = views[static_cast<std::size_t>(i)];
        if (const char* keep = std::getenv("ZARNO_GOAL_SHOTS")) {
            // For a person to look at: both frames, named by level and shape.
            std::string error;
            const std::string stem = std::string(keep) + "/goal-" + std::to_string(width) + "x" +
                                     std::to_string(height) + "-level" + std::to_string(i + 1);
            v.withUi.WritePng(stem + "-ui.png", error);
            v.withoutUi.WritePng(stem + "-bare.png", error);
            std::printf("%s: goal box x %.0f..%.0f, y %.0f..%.0f (from the bottom)\n", stem.c_str(),
                        v.goal.x0, v.goal.x1, v.goal.y0, v.goal.y1);
        }
        ASSERT_TRUE(v.goalInFront) << "the goal is behind the camera";
        EXPECT_GE(v.goal.x0, 0.0f);
        EXPECT_LE(v.goal.x1, static_cast<float>(width));
        EXPECT_GE(v.goal.y0, 0.0f);
        EXPECT_LE(v.goal.y1, static_cast<float>(height)) << "the goal is off the top of the screen";
        std::string over;
        for (const std::string& path : v.covering) over += " " + path;
        EXPECT_TRUE(v.covering.empty()) << "drawn over the goal:" << over;
        std::string overBall;
        for (const std::string& path : v.overBall) overBall += " " + path;
        EXPECT_TRUE(v.overBall.empty()) << "drawn over the ball:" << overBall;
        std::string crowded;
        for (const std::string& pair : v.crowded) crowded += "\n  " + pair;
        EXPECT_TRUE(v.crowded.empty()) << "HUD pieces on top of one another:" << crowded;
        ASSERT_FALSE(v.withUi.Empty());
        ASSERT_EQ(v.withUi.width, width);
        EXPECT_LT(ChangedShare(v.withUi, v.withoutUi, v.goal), 0.005)
            << "the frame with the UI differs from the frame without it where the goal is";
    }
}

// The default window (a 9:16 phone), a tall 19.5:9 phone and a 16:9 landscape window.
INSTANTIATE_TEST_SUITE_P(Shapes, GoalInView,
                         ::testing::Values(std::pair{540, 960}, std::pair{540, 1170}, std::pair{1280, 720}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace Zarno
