/*
 * Checks how UI rectangles are worked out: from the screen size to the canvas scale, from anchors,
 * pivot and offsets to canvas units, and from there to pixels. It also covers components that
 * place or scale their element, for safe areas, landscape screens and a pop-in effect. The layout
 * tests build a small canvas, change it, call RebuildLayout and compare rectangles, so a change
 * shows in canvasRect and screenRect once that pass has run. In both spaces y grows upwards from
 * the bottom left.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/LandscapeLayout.h"
#include "platform/ui/PopIn.h"
#include "platform/ui/SafeArea.h"

namespace Zarno::Test {
namespace {

// The tolerance of 0.01 absorbs float rounding from scales that do not divide evenly, such as 1080
// / 1.21875.
void ExpectRect(const UiRect& r, Vec2 min, Vec2 max, const std::string& label) {
    EXPECT_NEAR(r.min.x, min.x, 0.01f) << label;
    EXPECT_NEAR(r.min.y, min.y, 0.01f) << label;
    EXPECT_NEAR(r.max.x, max.x, 0.01f) << label;
    EXPECT_NEAR(r.max.y, max.y, 0.01f) << label;
}

TEST(CanvasScalerTest, BlendsWidthAndHeightRatiosInLogSpace) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // The reference is 1080 x 1920. Match 0 takes the width ratio, match 1 the height ratio (2340
    // / 1920 = 1.21875), and 0.5 in log space is the square root of their product. For 2048 x 1536
    // that is sqrt(1.8963 x 0.8), about 1.2317, where a plain average would give 1.348. A zero
    // width has no logarithm, so the scale falls back to 1.
    const Case cases[] = {
        {{1080, 1920}, 0.0f, 1.0f},
        {{540, 960}, 0.5f, 0.5f},
        {{1080, 2340}, 1.0f, 1.21875f},
        {{1080, 2340}, 0.0f, 1.0f},
        {{2048, 1536}, 0.0f, 2048.0f / 1080.0f},
        {{2048, 1536}, 1.0f, 0.8f},
        {{2048, 1536}, 0.5f, std::sqrt(2048.0f / 1080.0f * 0.8f)},
        {{1080, 2340}, 7.0f, 1.21875f},  // match clamped to 1
        {{0, 1920}, 0.5f, 1.0f},         // no screen yet
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CanvasScaler::ComputeScale(c.screen, Vec2(1080, 1920), c.match), c.scale, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

using LayoutTest = UiFixture;

// Anchors, pivots and offsets at several screens and match values: the canvas rectangle in canvas
// units and the rectangle on the screen in pixels.
TEST_F(LayoutTest, PlacesElementsByAnchorsPivotAndOffsets) {
    struct Case {
        const char* label;
        Vec2 screen;
        float match;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Vec2 canvasMin, canvasMax;  // canvas units
        Vec2 screenMin, screenMax;  // pixels
    };
    // Size is the span between the anchors plus sizeDelta, so a full stretch with -72 is 1080 - 72
    // = 1008 wide. Position moves the pivot away from the anchor. Pixels are canvas units times
    // the scale: the bottom strip's top edge at 160 becomes 160 x 1.21875 = 195, and the half-size
    // screen halves the pixels but leaves the canvas units as they were.
    const Case cases[] = {
        {"centred fixed size",
         {1080, 1920},
         0,
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {200, 100},
         {440, 910},
         {640, 1010},
         {440, 910},
         {640, 1010}},
        {"half-size screen",
         {540, 960},
         0,
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {200, 100},
         {440, 910},
         {640, 1010},
         {220, 455},
         {320, 505}},
        {"top-left corner, pivot top-left, 48 in",
         {1080, 1920},
         0,
         {0, 1},
         {0, 1},
         {0, 1},
         {48, -48},
         {300, 120},
         {48, 1752},
         {348, 1872},
         {48, 1752},
         {348, 1872}},
        {"stretched with 36 margins",
         {1080, 1920},
         0,
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-72, -72},
         {36, 36},
         {1044, 1884},
         {36, 36},
         {1044, 1884}},
        {"bottom strip stretched across, pivot bottom",
         {1080, 2340},
         1,
         {0, 0},
         {1, 0},
         {.5f, 0},
         {0, 10},
         {0, 150},
         {0, 10},
         {1080 / 1.21875f, 160},
         {0, 12.1875f},
         {1080, 195}},
        {"top-right anchor, right pivot, wide phone matched to width",
         {1080, 2340},
         0,
         {1, 1},
         {1, 1},
         {1, 1},
         {-48, -48},
         {100, 100},
         {932, 2192},
         {1032, 2292},
         {932, 2192},
         {1032, 2292}},
        {"tablet matched half way",
         {2048, 1536},
         0.5f,
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 100},
         {0, 0},
         {0, 0},
         {0, 0},
         {0, 0}},  // computed below
    };
    for (const Case& c : cases) {
        engine_.ResetScene("Layout");
        SetScreen(c.screen);
        GameObject* canvas = MakeCanvas(c.match);
        RectTransform* rt = MakeRect(canvas, "e", c.anchorMin, c.position, c.sizeDelta, c.pivot);
        // MakeRect takes one anchor point. Moving the maximum afterwards turns the element into a
        // stretched one, and sizeDelta then counts from the anchor span instead of being the full
        // size.
        rt->anchorMax = c.anchorMax;
        ui_->RebuildLayout();
        // The scale is irrational here, so the expected values are derived instead of listed. With
        // s about 1.2317 the canvas is some 1662.8 x 1247.1 units and its centre (831.4, 623.5);
        // the half size of 50 units is about 61.6 pixels.
        if (std::string(c.label) == "tablet matched half way") {
            const float s = CanvasScaler::ComputeScale(c.screen, Vec2(1080, 1920), 0.5f);
            const Vec2 centre = c.screen / s * 0.5f;
            ExpectRect(rt->canvasRect(), centre - Vec2(50), centre + Vec2(50), c.label);
            ExpectRect(rt->screenRect(), c.screen * 0.5f - Vec2(50 * s), c.screen * 0.5f + Vec2(50 * s),
                       c.label);
            continue;
        }
        ExpectRect(rt->canvasRect(), c.canvasMin, c.canvasMax, c.label);
        ExpectRect(rt->screenRect(), c.screenMin, c.screenMax, c.label);
    }
}

TEST_F(LayoutTest, NestedElementsFollowTheirParentsAndOffsetsEditTheCorners) {
    GameObject* canvas = MakeCanvas();
    RectTransform* panel = MakeRect(canvas, "panel", Vec2(0.5f), Vec2(0, 0), Vec2(600, 400));
    RectTransform* inner = MakeRect(&panel->object(), "inner", Vec2(0.0f), Vec2(0), Vec2(0));
    inner->anchorMax = Vec2(1.0f);
    // Offsets are the distances of the corners from their anchors. Setting one corner has to leave
    // the other where it is, although both are held in position and sizeDelta: these two calls
    // amount to a sizeDelta of (-72, -136) and a position of (0, -32) about the central pivot.
    inner->SetOffsetMin(Vec2(36, 36));
    inner->SetOffsetMax(Vec2(-36, -100));
    RectTransform* corner =
        MakeRect(&inner->object(), "corner", Vec2(1, 0), Vec2(-10, 10), Vec2(50, 50), Vec2(1, 0));
    ui_->RebuildLayout();
    ExpectRect(panel->canvasRect(), {240, 760}, {840, 1160}, "panel");
    ExpectRect(inner->canvasRect(), {276, 796}, {804, 1060}, "inner");
    // The anchor is the inner panel's bottom-right corner, (804, 796). Moved by (-10, 10) it puts
    // the pivot at (794, 806), from where the 50 x 50 box extends left and up.
    ExpectRect(corner->canvasRect(), {744, 806}, {794, 856}, "corner");
    EXPECT_NEAR(inner->OffsetMin().x, 36.0f, 1e-4f);
    EXPECT_NEAR(inner->OffsetMax().y, -100.0f, 1e-4f);
}

TEST_F(LayoutTest, LocalPositionAndAnchoredPositionAreOneState) {
    GameObject* canvas = MakeCanvas();
    RectTransform* rt = MakeRect(canvas, "e", Vec2(0.5f), Vec2(100, 50), Vec2(10, 10));
    ui_->RebuildLayout();
    EXPECT_FLOAT_EQ(rt->object().localPosition().x, 100.0f);  // pivot relative to the canvas's pivot

    // Code that moves the object the way the game's scroll snap does is seen by the layout.
    rt->object().SetLocalPosition(Vec3(-40, 0, 0));
    // Read before the next RebuildLayout, so the anchored position has to follow the move without
    // waiting for a layout pass.
    EXPECT_EQ(rt->AnchoredPosition(), Vec2(-40, 0));
    ui_->RebuildLayout();
    ExpectRect(rt->canvasRect(), {495, 955}, {505, 965}, "after move");
    EXPECT_FLOAT_EQ(rt->canvasRect().center().x, 540.0f - 40.0f);
    (void)rt;
}

TEST_F(LayoutTest, LocalScaleScalesTheSubtreeAroundThePivotOnScreenOnly) {
    GameObject* canvas = MakeCanvas();
    RectTransform* dialog = MakeRect(canvas, "dialog", Vec2(0.5f), Vec2(0), Vec2(400, 200), Vec2(0.5f, 0.0f));
    RectTransform* button =
        MakeRect(&dialog->object(), "button", Vec2(0.5f, 1.0f), Vec2(0, -50), Vec2(100, 40));
    dialog->object().SetLocalScale(Vec3(0.5f, 0.5f, 1));
    ui_->RebuildLayout();
    ExpectRect(dialog->canvasRect(), {340, 960}, {740, 1160}, "layout ignores scale");
    // The pivot is at (540, 960), the middle of the bottom edge. That edge stays put while the
    // height of 200 halves to 100 and the half width of 200 to 100.
    ExpectRect(dialog->screenRect(), {440, 960}, {640, 1060}, "scaled about the bottom-centre pivot");
    // The child's centre (540, 1110) in layout space lands at pivot + 0.5 * (offset from pivot).
    EXPECT_NEAR(button->screenRect().center().x, 540.0f, 0.01f);
    EXPECT_NEAR(button->screenRect().center().y, 960.0f + 0.5f * 150.0f, 0.01f);
    EXPECT_NEAR(button->screenRect().width(), 50.0f, 0.01f);
}

TEST_F(LayoutTest, SafeAreaKeepsItsElementClearOfTheDeviceInsets) {
    ScreenSettings s;
    s.width = 1080;
    s.height = 2340;
    s.safeAreaBottom = 90;
    s.safeAreaTop = 120;
    // The service has to be there before SetScreen, as a zero size makes the fixture take the
    // screen from the device.
    engine_.AddService(std::make_shared<DeviceInfo>(s));
    SetScreen(Vec2(0.0f));  // read the device
    GameObject* canvas = MakeCanvas(1.0f);
    RectTransform* area = MakeRect(canvas, "safe", Vec2(0.5f), Vec2(0), Vec2(0));
    area->object().AddComponent<SafeArea>();
    RectTransform* hud =
        MakeRect(&area->object(), "hud", Vec2(0, 1), Vec2(48, -48), Vec2(100, 100), Vec2(0, 1));
    ui_->RebuildLayout();
    // The element was made with no size, so this rectangle comes from SafeArea: 2340 - 120 = 2220
    // at the top and 90 at the bottom.
    ExpectRect(area->screenRect(), {0, 90}, {1080, 2220}, "safe area in pixels");
    const float scale = 1.21875f;
    // The HUD's 48 units become 58.5 pixels and count from the safe area's top, not the screen's,
    // which gives 2161.5.
    EXPECT_NEAR(hud->screenRect().max.y, 2220.0f - 48.0f * scale, 0.01f);
    EXPECT_NEAR(hud->screenRect().min.x, 48.0f * scale, 0.01f);
}

}  // namespace
}  // namespace Zarno::Test

namespace Zarno::Test {
namespace {

TEST_F(LayoutTest, DialogsPopInPastFullSizeAndSettleOnUnscaledTime) {
    GameObject* canvas = MakeCanvas();
    RectTransform* dialog = MakeRect(canvas, "dialog", Vec2(0.5f), Vec2(0), Vec2(800, 600));
    // Hidden before the component is added, so that the SetActive(true) below is what starts the
    // effect. The starting scale is expected at once, before a frame has run; otherwise the dialog
    // would flash at full size.
    dialog->object().SetActive(false);
    auto* pop = dialog->object().AddComponent<PopIn>();
    engine_.time().SetTimeScale(0.0f);  // a pause menu pops in while the game stands still
    dialog->object().SetActive(true);
    EXPECT_FLOAT_EQ(dialog->object().localScale().x, 0.6f);
    float peak = 0.0f;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        peak = std::max(peak, dialog->object().localScale().x);
    }
    // The scale is sampled once a frame, so the highest sample can fall a little short of the
    // curve's top; hence the wide tolerance.
    EXPECT_NEAR(peak, 1.05f, 0.01f);
    EXPECT_FLOAT_EQ(dialog->object().localScale().x, 1.0f);
    EXPECT_FALSE(pop->playing());
}

}  // namespace
}  // namespace Zarno::Test

namespace Zarno::Test {
namespace {

// A hint below the middle on a portrait screen that takes the bottom-right corner on a landscape one,
// and comes back when the screen turns upright again (a window resized, full screen left).
TEST_F(LayoutTest, LandscapeLayoutPlacesItsElementByTheScreensShape) {
    GameObject* canvas = MakeCanvas(0.5f);
    RectTransform* hint =
        MakeRect(canvas, "hint", Vec2(0.5f, 0.0f), Vec2(0, 360), Vec2(900, 200), Vec2(0.5f, 0));
    auto* landscape = hint->object().AddComponent<LandscapeLayout>();
    landscape->anchorMin = landscape->anchorMax = Vec2(1, 0);
    landscape->pivot = Vec2(1, 0);
    landscape->anchoredPosition = Vec2(-48, 48);
    landscape->sizeDelta = Vec2(900, 200);
    struct Step {
        Vec2 screen;
        Vec2 min, max;  // canvas units
    };
    // Both 1080 x 1920 and 1920 x 1080 give a scale of 1 at match 0.5. In landscape the right edge
    // is 1920 - 48 = 1872 and the left one 900 less. The square's scale is 1024 / 1440, so its
    // centre is at 720 and the hint spans 720 - 450 to 720 + 450. The repeated landscape step
    // checks that the switch works more than once.
    const Step steps[] = {
        {{1080, 1920}, {90, 360}, {990, 560}},    // portrait: its own placement
        {{1920, 1080}, {972, 48}, {1872, 248}},   // landscape (a 1920 x 1080 canvas at match 0.5)
        {{1024, 1024}, {270, 360}, {1170, 560}},  // square counts as upright: a 1440 x 1440 canvas
        {{1920, 1080}, {972, 48}, {1872, 248}},
    };
    for (const Step& step : steps) {
        SetScreen(step.screen);
        ui_->RebuildLayout();
        ExpectRect(hint->canvasRect(), step.min, step.max,
                   std::to_string(int(step.screen.x)) + "x" + std::to_string(int(step.screen.y)));
    }
    // A move made while the shape holds stays until the shape changes.
    hint->SetAnchoredPosition(Vec2(-100, 48));
    ui_->RebuildLayout();
    // 1920 - 100 = 1820: this rebuild did not write the landscape position of -48 again.
    EXPECT_NEAR(hint->canvasRect().max.x, 1820.0f, 0.01f);
    SetScreen(Vec2(1080, 1920));
    ui_->RebuildLayout();
    // The move made in landscape must not leak into the upright placement, which comes back as it
    // was first set.
    ExpectRect(hint->canvasRect(), {90, 360}, {990, 560}, "upright again");
}

}  // namespace
}  // namespace Zarno::Test
