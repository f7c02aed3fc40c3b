/*
 * Checks how a canvas designed for 1080 x 1920 is fitted to screens of other shapes, how tall the
 * strip at the bottom becomes, and what the version label shows. Make builds a small scene around
 * the helper: a scaler on the canvas, and an image with the helper two levels below it. The
 * expected values come from the static GetScale and BannerHolderHeight, which are pinned to plain
 * numbers in tests of their own. Heights from the screen are in pixels and are divided by the
 * helper's scale to become canvas units.
 */
#include <gtest/gtest.h>

#include "platform/core/ComponentFactory.h"
#include "platform/device/AppIdentity.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRegistration.h"
#include "services/ScreenHelper.h"
#include "services/ServiceComponents.h"
#include "services/ZarnoVersionText.h"
#include "support/EngineFixture.h"

namespace Fendrik {
namespace {

using Zarno::Vec2;

// A canvas designed for 1080 x 1920 on a screen of the test's choice, with the helper on an image
// below it (hidden until the helper shows the strip) and a version label.
class ScreenHelperTest : public Zarno::Test::EngineFixture {
protected:
    // Component types are registered before Make, which creates components through the engine's
    // factory.
    ScreenHelperTest() {
        Zarno::RegisterUiComponents(engine_.factory());
        RegisterServiceComponents(engine_.factory());
    }
    // The screen is in place before the scene is built, since the helper measures it as it starts.
    // No frame is run here, yet the tests read the scale straight away, so the first fitting has
    // to be done by the end of construction.
    ScreenHelper* Make(Zarno::ScreenSettings screen, bool banner = true) {
        engine_.AddService(std::make_shared<Zarno::DeviceInfo>(screen));
        engine_.BeginConstruction();
        Zarno::GameObject* canvas = engine_.CreateObject("Canvas");
        canvas->AddComponent<Zarno::RectTransform>();
        scaler_ = canvas->AddComponent<Zarno::CanvasScaler>();
        scaler_->matchWidthOrHeight = 0.5f;
        Zarno::GameObject* strip = engine_.CreateObject("strip", engine_.CreateObject("safe", canvas));
        rect_ = strip->AddComponent<Zarno::RectTransform>();
        rect_->anchorMin = rect_->anchorMax = Vec2(0.5f, 0.0f);
        image_ = strip->AddComponent<Zarno::Image>();
        image_->SetEnabled(false);
        auto* helper = strip->AddComponent<ScreenHelper>();
        // Distinct values, so that each test sees which one applies.
        helper->matchWidthOrHeight_IPAD = 0.25f;
        helper->matchWidthOrHeight_20x9 = 0.75f;
        helper->showBannerHolder = banner;
        engine_.EndConstruction();
        return helper;
    }
    // At the default 160 dpi one dp is one pixel, so sizes in the tests can be read as either.
    static Zarno::ScreenSettings Screen(int width, int height, float dpi = 160, int bottomInset = 0) {
        Zarno::ScreenSettings s;
        s.width = width;
        s.height = height;
        s.dpi = dpi;
        s.safeAreaBottom = bottomInset;
        return s;
    }

    Zarno::CanvasScaler* scaler_ = nullptr;
    Zarno::RectTransform* rect_ = nullptr;
    Zarno::Image* image_ = nullptr;
};

// With a match of 1 only the height counts: 2340 / 1920 = 1.21875, which leaves a canvas 1080 /
// 1.21875 = 886.15 units wide. With a match of 0 only the width counts, so the same screen gives
// 1080 / 1080 = 1.
TEST(ScreenHelperScale, FitsTheHeightOfATallScreenAsTheReferenceGivesIt) {
    const float scale = ScreenHelper::GetScale(1080, 2340, Vec2(1080, 1920), 1.0f);
    EXPECT_FLOAT_EQ(scale, 1.21875f);
    EXPECT_NEAR(1080.0f / scale, 886.15f, 0.01f);
    EXPECT_FLOAT_EQ(ScreenHelper::GetScale(540, 960, Vec2(1080, 1920), 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(ScreenHelper::GetScale(1080, 2340, Vec2(1080, 1920), 0.0f), 1.0f);
}

TEST_F(ScreenHelperTest, TheMatchFollowsTheScreensShapeInWholeNumbers) {
    struct Case {
        int width, height;
        float match;
    };
    // The cases fit a whole-number division of height by width: 2340 / 1080 and 2000 / 1000 give 2
    // and take the tall match, while 2159 / 1080 gives 1 and 1080 / 1920 gives 0, and both take
    // the other.
    for (const Case& c : {Case{1080, 1920, 0.25f}, Case{1080, 2340, 0.75f}, Case{1080, 2159, 0.25f},
                          Case{1000, 2000, 0.75f}, Case{1920, 1080, 0.25f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Clears the last round's canvas, so that FindPath and Instance can only find the new one.
        engine_.ResetScene("Menu");
        ScreenHelper* helper = Make(Screen(c.width, c.height));
        EXPECT_FLOAT_EQ(scaler_->matchWidthOrHeight, c.match);
        EXPECT_FLOAT_EQ(helper->scaler, ScreenHelper::GetScale(c.width, c.height, Vec2(1080, 1920), c.match));
        EXPECT_FLOAT_EQ(helper->GetScaleWidth(), c.width / helper->scaler);
        EXPECT_EQ(helper->canvas.Get(), engine_.FindPath("Canvas"));
        EXPECT_EQ(ScreenHelper::Instance(engine_), helper);
    }
    engine_.ResetScene("Other");
    EXPECT_EQ(ScreenHelper::Instance(engine_), nullptr) << "the helper went with its scene";
}

// A window that changes shape while the scene runs (full screen, a resize, a rotation) gets its
// canvas fitted again: the match for the new shape, the scale and the strip's width.
TEST_F(ScreenHelperTest, AScreenThatChangesShapeIsFittedAgain) {
    ScreenHelper* helper = Make(Screen(1080, 1920));
    // The helper reads this same object, so a size set here reaches it without building the scene
    // again.
    auto& screen = engine_.GetService<Zarno::DeviceInfo>()->Screen();
    struct Case {
        int width, height;
        float match;
    };
    for (const Case& c : {Case{1080, 2340, 0.75f}, Case{1920, 1080, 0.25f}, Case{540, 960, 0.25f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // SetSize reports whether it took the new size; without a change the checks below would
        // prove nothing.
        ASSERT_TRUE(screen.SetSize(c.width, c.height));
        Frames(1);
        EXPECT_FLOAT_EQ(scaler_->matchWidthOrHeight, c.match);
        EXPECT_FLOAT_EQ(helper->scaler, ScreenHelper::GetScale(c.width, c.height, Vec2(1080, 1920), c.match));
        EXPECT_FLOAT_EQ(rect_->sizeDelta.x, c.width / helper->scaler);
    }
}

TEST_F(ScreenHelperTest, TheBottomHolderIsABannerTallStripOnTheScreensEdge) {
    // 1080 x 1920 at 420 dpi: 2.625 pixels a dp, 731 dp high, so the 90 dp strip: 236.25 pixels.
    EXPECT_FLOAT_EQ(ScreenHelper::BannerHolderHeight(Zarno::ScreenMetrics(Screen(1080, 1920, 420))), 236.25f);
    // An inset above 10 pixels is added in full: 236.25 + 34 = 270.25.
    EXPECT_FLOAT_EQ(ScreenHelper::BannerHolderHeight(Zarno::ScreenMetrics(Screen(1080, 1920, 420, 34))),
                    270.25f);
    EXPECT_FLOAT_EQ(ScreenHelper::BannerHolderHeight(Zarno::ScreenMetrics(Screen(1080, 1920, 420, 10))),
                    236.25f)
        << "an inset of 10 pixels or less counts as none";
    // At 160 dpi the heights are 960, 700 and 400 dp, one for each strip height: 90, 50 and 32.
    EXPECT_FLOAT_EQ(ScreenHelper::BannerHolderHeight(Zarno::ScreenMetrics(Screen(540, 960))), 90.0f);
    EXPECT_FLOAT_EQ(ScreenHelper::BannerHolderHeight(Zarno::ScreenMetrics(Screen(480, 700))), 50.0f);
    EXPECT_FLOAT_EQ(ScreenHelper::BannerHolderHeight(Zarno::ScreenMetrics(Screen(300, 400))), 32.0f);

    ScreenHelper* helper = Make(Screen(1080, 2340, 420, 34));
    // 2340 pixels at 420 dpi are about 891 dp, so the strip is again 90 dp plus the inset, 270.25
    // pixels. Dividing by the scale gives canvas units, and the 10 added afterwards is already in
    // those units.
    const float height = 270.25f / helper->scaler + 10.0f;
    EXPECT_TRUE(image_->enabled());
    EXPECT_FLOAT_EQ(rect_->sizeDelta.x, helper->GetScaleWidth());
    EXPECT_FLOAT_EQ(rect_->sizeDelta.y, height);
    // Half its own height above the bottom anchor, so that the strip's lower edge lies on the
    // screen's edge.
    EXPECT_FLOAT_EQ(rect_->AnchoredPosition().y, height / 2.0f);
}

// The screen has the design size, so the scale is 1 and pixels equal canvas units: an inset of 34
// plus the fixed 10 gives 44. The second reading follows the new inset without a frame between, so
// the height is worked out at each call.
TEST_F(ScreenHelperTest, WithoutTheStripTheImageStaysHiddenAndListsKeepTheInsetClear) {
    ScreenHelper* helper = Make(Screen(1080, 1920), false);
    EXPECT_FALSE(image_->enabled());
    EXPECT_FLOAT_EQ(helper->GetSafeAreaHeight(), 10.0f);
    engine_.GetService<Zarno::DeviceInfo>()->Screen().SetSafeAreaInsets(34);
    EXPECT_FLOAT_EQ(helper->GetSafeAreaHeight(), 44.0f);
}

TEST_F(ScreenHelperTest, TheVersionLabelShowsTheApplicationsVersion) {
    Make(Screen(1080, 1920));
    engine_.BeginConstruction();
    Zarno::GameObject* o = engine_.CreateObject("version", engine_.FindPath("Canvas"));
    o->AddComponent<Zarno::RectTransform>();
    auto* label = o->AddComponent<Zarno::Text>();
    // The laid-out text stays as a prefix, and the version is appended to it.
    label->text = "Ver.";
    o->AddComponent<ZarnoVersionText>();
    engine_.EndConstruction();
    Frames(1);
    EXPECT_EQ(label->text, "Ver." + std::string(Zarno::AppIdentity::Version()));
    // Written out on purpose: the line above would pass with any version, so this one has to
    // change whenever the version does.
    EXPECT_EQ(label->text, "Ver.0.1.0");
}

}  // namespace
}  // namespace Fendrik
