#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "UiFixture.h"
#include "platform/ui/Slider.h"

namespace Zarno::Test {
namespace {

Vec3 OnPlane(const Canvas& canvas, Vec2 point) {
    return Vec3(canvas.PlaneToWorld() * Vec4(point, 0.0f, 1.0f));
}

void ExpectNear(Vec3 a, Vec3 b, const std::string& label) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << label;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << label;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << label;
}

class WorldCanvasTest : public UiFixture {
protected:
    // A world canvas of 200 x 40 units at 100 units a metre: a bar 2 m wide and 0.4 m high.
    Canvas* MakeWorldCanvas(GameObject* parent = nullptr, Vec2 size = Vec2(200, 40),
                            float unitsPerMetre = 100) {
        GameObject* o = engine_.CreateObject("Bar", parent);
        o->AddComponent<RectTransform>();
        auto* canvas = o->AddComponent<Canvas>();
        canvas->worldSpace = true;
        canvas->worldSize = size;
        canvas->unitsPerMetre = unitsPerMetre;
        return canvas;
    }
};

// The plane stands at its object: the root's pivot on the object's origin, canvas x along the object's
// right axis and y along its up axis, one metre per unitsPerMetre units, times the object's scale.
TEST_F(WorldCanvasTest, PlaneFollowsTheObjectsPlacementRotationScaleAndPivot) {
    struct Case {
        const char* label;
        Vec3 position, euler, scale;
        Vec2 pivot;
        Vec2 planePoint;
        Vec3 world;
    };
    const Case cases[] = {
        {"pivot on the origin", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {.5f, .5f}, {100, 20}, {1, 2, 3}},
        {"right edge", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {.5f, .5f}, {200, 20}, {2, 2, 3}},
        {"top edge", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {.5f, .5f}, {100, 40}, {1, 2.2f, 3}},
        // Yawed 90 degrees: the object's right axis points to world -z.
        {"turned right edge", {1, 2, 3}, {0, 90, 0}, {1, 1, 1}, {.5f, .5f}, {200, 20}, {1, 2, 2}},
        {"scaled object", {0, 0, 0}, {0, 0, 0}, {2, 3, 1}, {.5f, .5f}, {200, 40}, {2, 0.6f, 0}},
        {"pivot at the bottom-left", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0}, {200, 40}, {2, 0.4f, 0}},
    };
    for (const Case& c : cases) {
        Canvas* canvas = MakeWorldCanvas();
        canvas->object().SetLocalPosition(c.position);
        canvas->object().SetLocalRotation(FromEuler(c.euler));
        canvas->object().SetLocalScale(c.scale);
        canvas->object().GetComponent<RectTransform>()->pivot = c.pivot;
        ExpectNear(OnPlane(*canvas, c.planePoint), c.world, c.label);
    }
}

// A world canvas is laid out on its plane alone: neither the screen's size nor a scaler changes it,
// the object stays where the scene put it, and its scale acts in the world, not in the layout.
TEST_F(WorldCanvasTest, LaysOutOnItsOwnPlaneAndLeavesItsObjectInPlace) {
    GameObject* monster = engine_.CreateObject("Monster");
    Canvas* canvas = MakeWorldCanvas(monster, Vec2(150, 26), 100);
    canvas->object().SetLocalPosition(Vec3(0, 2.4f, 0));
    canvas->object().SetLocalScale(Vec3(0.5f, 0.5f, 1));
    canvas->object().AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    RectTransform* badge = MakeRect(&canvas->object(), "badge", Vec2(1, 1), Vec2(-10, -5), Vec2(20, 10));
    for (Vec2 screen : {Vec2(1080, 1920), Vec2(540, 960), Vec2(2048, 1536)}) {
        SetScreen(screen);
        ui_->RebuildLayout();
        EXPECT_EQ(canvas->size(), Vec2(150, 26));
        EXPECT_EQ(canvas->scaleFactor(), 1.0f);
        EXPECT_EQ(badge->screenRect().min, Vec2(130, 16)) << screen.x;
        EXPECT_EQ(badge->screenRect().max, Vec2(150, 26)) << screen.x;
        EXPECT_EQ(canvas->object().localPosition(), Vec3(0, 2.4f, 0)) << screen.x;
    }
    // The badge's top-right corner is the plane's: 0.75 m right of and 0.13 m above the object, halved.
    ExpectNear(OnPlane(*canvas, badge->screenRect().max), Vec3(0.375f, 2.4f + 0.065f, 0), "corner");

    // Sizes that cannot be: an empty plane, nothing laid out in it breaks.
    canvas->worldSize = Vec2(-5, std::nanf(""));
    ui_->RebuildLayout();
    EXPECT_EQ(canvas->size(), Vec2(0, 0));
}

// Touches never land on a world canvas, and its quads go to the world list, each canvas in batches of
// its own (even where they could have shared one), never to the screen's.
TEST_F(WorldCanvasTest, TakesNoTouchesAndDrawsApartFromTheScreen) {
    GameObject* screen = MakeCanvas();
    MakeButton(screen, "pause", Vec2(0, 0), Vec2(200, 200));
    Canvas* nearBar = MakeWorldCanvas();
    Canvas* farBar = MakeWorldCanvas();
    farBar->object().SetLocalPosition(Vec3(0, 0, 10));
    RectTransform* fill = nullptr;
    for (Canvas* c : {nearBar, farBar}) {
        Image* back = MakeImage(&c->object(), "back", Vec2(0), Vec2(200, 40));
        back->cornerRadius = 12;
        GameObject* bar = &back->object();
        auto* slider = bar->AddComponent<Slider>();
        fill = MakeRect(bar, "fill", Vec2(0.5f), Vec2(0), Vec2(0));
        fill->object().AddComponent<Image>()->color = Color{0.2f, 0.8f, 0.3f, 1};
        slider->fillRect = fill;
        slider->value = 2.0f / 3.0f;
    }
    // Plane units read as pixels would put the world bars at the screen's bottom-left corner: nothing
    // there, and the screen button is still hit at the centre.
    EXPECT_EQ(ui_->HitTest(Vec2(100, 20)), nullptr);
    EXPECT_NE(ui_->HitTest(Vec2(540, 960)), nullptr);

    const UiDrawList& list = ui_->BuildDrawList();
    EXPECT_EQ(list.quadCount(), 1u);  // the button
    ASSERT_EQ(ui_->worldBatches().size(), 2u);
    EXPECT_EQ(ui_->worldDrawList().quadCount(), 4u);
    EXPECT_EQ(ui_->worldBatches()[0].firstBatch, 0u);
    EXPECT_EQ(ui_->worldBatches()[1].firstBatch, 1u);
    for (const UiWorldBatches& b : ui_->worldBatches()) EXPECT_EQ(b.batchCount, 1u);
    EXPECT_EQ(ui_->worldBatches()[1].planeToWorld, farBar->PlaneToWorld());
    // The slider's fill covers two thirds of the bar, in plane units.
    EXPECT_EQ(fill->screenRect().min, Vec2(0, 0));
    EXPECT_NEAR(fill->screenRect().max.x, 200.0f * 2.0f / 3.0f, 1e-3f);

    // Drawn for a camera at the origin looking along +z: farBar to nearBar, each plane under the camera.
    const Mat4 view = glm::lookAtLH(Vec3(0, 0, -5), Vec3(0, 0, 0), Axis::Up);
    const Mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), 0.5625f, 0.3f, 100.0f);
    ui_->PlaceWorldBatches(view, projection);
    const auto& placed = ui_->worldBatches();
    EXPECT_NEAR(placed[0].depth, 15.0f, 1e-4f);
    EXPECT_NEAR(placed[1].depth, 5.0f, 1e-4f);
    const Vec4 pivot = placed[0].planeToClip * Vec4(100, 20, 0, 1);
    const Vec4 expected = projection * view * Vec4(0, 0, 10, 1);
    EXPECT_NEAR(pivot.x / pivot.w, expected.x / expected.w, 1e-5f);
    EXPECT_NEAR(pivot.z / pivot.w, expected.z / expected.w, 1e-5f);
}

}  // namespace
}  // namespace Zarno::Test
