/*
 * Builds small screens of images, text and masks and checks the draw list made from them: how many
 * quads there are, where they lie, and how they are grouped into batches by texture. The fixture
 * supplies the canvas and the asset service. A test adds objects to the canvas, calls
 * BuildDrawList, and reads vertices, indices and batches from the result. Some tests build twice,
 * to check that buffers are reused or that a warning isn't repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "platform/core/AssetFiles.h"
#include "platform/core/Log.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuad.h"
#include "platform/ui/UiVertex.h"
#include "support/TestPaths.h"

namespace Zarno::Test {
namespace {

class DrawListTest : public UiFixture {
protected:
    DrawListTest() {
        // The sprite paths in the tests, such as "ui/icons/coin.svg", are looked up below the
        // assets directory of the source tree.
        engine_.AddService(std::make_shared<AssetFiles>(SourceDir() / "assets"));
        canvas_ = MakeCanvas();
    }
    GameObject* canvas_ = nullptr;
};

TEST_F(DrawListTest, ShapesGlyphsAndIconsOfAScreenShareOneBatch) {
    for (int i = 0; i < 4; ++i) {
        // The panels are centred at -450, -150, 150 and 450 and are 200 high, so they leave gaps
        // of 100 and don't overlap.
        Image* panel = MakeImage(canvas_, "panel", Vec2(0, 300 * i - 450), Vec2(600, 200));
        panel->cornerRadius = 24;
        panel->shadowColor = Color{0, 0, 0, 0.25f};
        Image* icon = MakeImage(&panel->object(), "icon", Vec2(-200, 0), Vec2(96, 96));
        icon->sprite = AssetRef{"ui/icons/coin.svg"};
        RectTransform* label = MakeRect(&panel->object(), "label", Vec2(0.5f), Vec2(60, 0), Vec2(360, 80));
        label->object().AddComponent<Text>()->text = "Coins 120";
    }
    const UiDrawList& list = ui_->BuildDrawList();
    // Panel, icon and a single quad of text would make 3 for each of the four panels, so more than
    // 12 shows that the label gives several quads.
    EXPECT_GT(list.quadCount(), 4u * 3u);
    EXPECT_EQ(list.batches().size(), 1u);
    EXPECT_NE(list.batches()[0].texture, 0u);
    // The one batch must cover all indices, or part of the screen would not be drawn.
    EXPECT_EQ(list.batches()[0].indexCount, list.indices().size());

    // Building the same screen again reuses every buffer.
    const auto* vertices = list.vertices().data();
    const std::size_t count = list.vertices().size();
    ui_->BuildDrawList();
    // The same address means that the second build wrote into the existing memory and did not
    // allocate a new buffer.
    EXPECT_EQ(list.vertices().data(), vertices);
    EXPECT_EQ(list.vertices().size(), count);
}

TEST_F(DrawListTest, TexturesOutsideTheAtlasStartNewBatchesInDrawingOrder) {
    MakeImage(canvas_, "a", Vec2(-200, 0), Vec2(100, 100))->sprite = AssetRef{"ui/icons/gem.svg"};
    // Larger than the atlas takes: a texture of its own.
    RectTransform* big = MakeRect(canvas_, "big", Vec2(0.5f), Vec2(0), Vec2(1000, 1000));
    big->object().AddComponent<RawImage>()->texture = AssetRef{"ui/icons/star.svg"};
    MakeImage(canvas_, "c", Vec2(200, 0), Vec2(100, 100))->sprite = AssetRef{"ui/icons/gem.svg"};
    const UiDrawList& list = ui_->BuildDrawList();
    // "a" and "c" use the same texture, yet they can't be joined into one batch: "big" is drawn
    // between them, and joining would change what covers what.
    ASSERT_EQ(list.batches().size(), 3u);
    EXPECT_EQ(list.batches()[0].texture, list.batches()[2].texture);
    EXPECT_NE(list.batches()[0].texture, list.batches()[1].texture);
}

TEST_F(DrawListTest, MasksAndFillsCutQuadsAndMissingPicturesFallBackToTheirColour) {
    Image* view = MakeImage(canvas_, "view", Vec2(0), Vec2(200, 200));
    view->object().AddComponent<RectMask>();
    // Spans 0 to 200 from the view's centre, while the view ends at 100, so the mask cuts away its
    // right half. "outside" begins at 350 and must give no quad at all.
    MakeImage(&view->object(), "half", Vec2(100, 0), Vec2(200, 100));
    MakeImage(&view->object(), "outside", Vec2(400, 0), Vec2(100, 100));
    Image* bar = MakeImage(canvas_, "bar", Vec2(0, 400), Vec2(400, 40));
    bar->fillMethod = Image::Horizontal;
    bar->fillAmount = 0.25f;
    Image* broken = MakeImage(canvas_, "broken", Vec2(0, -400), Vec2(50, 50));
    broken->sprite = AssetRef{"ui/icons/no-such-icon.svg"};
    LogCapture log;
    const UiDrawList& list = ui_->BuildDrawList();
    ASSERT_EQ(list.quadCount(), 4u);  // view, the visible half, the bar, the stand-in
    const auto quad = [&](std::size_t i) {
        // A quad has four vertices, and vertices 0 and 2 are opposite corners, which is enough to
        // rebuild its rectangle.
        const UiVertex* v = &list.vertices()[i * 4];
        return UiRect{Vec2(v[0].x, v[0].y), Vec2(v[2].x, v[2].y)};
    };
    EXPECT_NEAR(quad(1).max.x, 640.0f, 0.01f);           // cut at the viewport's right edge
    // The bar is 400 wide and centred at x = 540, so it starts at 340; a fill of 0.25 leaves 100
    // of its width and ends it at 440.
    EXPECT_NEAR(quad(2).max.x, 340.0f + 100.0f, 0.01f);  // a quarter of the bar
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ui/icons/no-such-icon.svg"));
    ui_->BuildDrawList();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);  // once, not every frame
}

TEST_F(DrawListTest, APicturesUvOffsetShiftsItAndMakesItRepeat) {
    Image* strip = MakeImage(canvas_, "strip", Vec2(0), Vec2(400, 100));
    strip->sprite = AssetRef{"ui/icons/coin.svg"};
    struct Case {
        Vec2 offset;
        int mode;
    };
    // With no offset the picture is read from 0 to 1 and the plain mode is enough. An offset of
    // 0.25 reads 0.25 to 1.25 and -0.5 reads -0.5 to 0.5; both leave the picture, so the repeating
    // mode is needed.
    const Case cases[] = {{Vec2(0.0f), UiQuad::Image},
                          {Vec2(0.25f, 0.0f), UiQuad::TiledImage},
                          {Vec2(-0.5f, 0.0f), UiQuad::TiledImage}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset.x);
        strip->uvOffset = c.offset;
        const UiDrawList& list = ui_->BuildDrawList();
        ASSERT_EQ(list.quadCount(), 1u);
        const UiVertex* v = list.vertices().data();
        EXPECT_EQ(int(v[0].mode), c.mode);
        // Left to right the quad reads one picture width, starting at the offset.
        EXPECT_FLOAT_EQ(std::min(v[0].u, v[2].u), c.offset.x);
        // The width read stays 1 whatever the offset. Taking the smaller and larger of two
        // opposite corners keeps the check free of which corner comes first.
        EXPECT_FLOAT_EQ(std::max(v[0].u, v[2].u), c.offset.x + 1.0f);
        EXPECT_FLOAT_EQ(std::min(v[0].v, v[2].v), 0.0f);
    }
}

}  // namespace
}  // namespace Zarno::Test
