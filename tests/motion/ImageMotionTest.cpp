/*
 * Tests two components that change a UI image over time, one moving its texture offset and one
 * blending its colour. Each test adds the component with fields in scene file form, simulates a
 * stretch of game time and compares the image with values worked out from the formula. The two
 * fixtures differ only in frame length, chosen to suit the arithmetic of each component.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MotionFixture.h"
#include "motion/ColorLerp.h"
#include "motion/MotionImageOffset.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

namespace Fendrik::Test {
namespace {

using Zarno::Color;
using Zarno::Vec2;

// Quarter-second frames: 0.5 × 0.25 adds up exactly, so the wrap lands on a known frame.
class ImageOffsetTest : public MotionFixture {
protected:
    ImageOffsetTest() : MotionFixture(0.25f) {}
};

TEST_F(ImageOffsetTest, TheOffsetScrollsTheImageAndWrapsToZeroAfterTwoSecondsAtHalfSpeed) {
    // Both directions have to wrap. The second pass starts at a later game time, so the offset
    // must build up from the component's own start.
    for (const float speed : {0.5f, -0.5f}) {
        SCOPED_TRACE(speed);
        Zarno::GameObject* o = MakeElement(MakeCanvas(), "clouds", Vec2(1080.0f, 300.0f));
        auto* image = o->AddComponent<Zarno::Image>();
        auto* scroll = Add<MotionImageOffset>(o, "motionImageOffset", {{"scrollSpeed", speed}});
        ASSERT_NE(scroll, nullptr);
        Simulate(1.75);
        // Seven frames of 0.125 make 0.875. The factor speed / 0.5 is 1 or -1 and only carries the
        // direction.
        EXPECT_EQ(scroll->offset, 0.875f * speed / 0.5f);
        EXPECT_EQ(image->uvOffset, Vec2(scroll->offset, 0.0f));
        Simulate(0.25);  // two seconds: a whole picture width
        EXPECT_EQ(scroll->offset, 0.0f);
        EXPECT_EQ(image->uvOffset, Vec2(0.0f));
        // After the wrap the scroll goes on from zero, so one more frame gives 0.125 again.
        Simulate(0.25);
        EXPECT_EQ(scroll->offset, 0.125f * speed / 0.5f);
    }
}

// Frames of 0.02 s: one physics step a frame, each at the frame's game time.
class ColorLerpTest : public MotionFixture {
protected:
    ColorLerpTest() : MotionFixture(0.02f) {}
};

TEST_F(ColorLerpTest, ATimeOfTwoHoldsEndColorWhileThePingPongIsBetweenOneAndTwo) {
    const Color start{0.2f, 0.3f, 0.9f, 1.0f};
    const Color end{1.0f, 0.62f, 0.11f, 0.5f};
    Zarno::GameObject* o = MakeElement(MakeCanvas(), "glow", Vec2(200.0f));
    auto* image = o->AddComponent<Zarno::Image>();
    Add(o, "colorLerp",
        {{"startColor", {start.r, start.g, start.b, start.a}},
         {"endColor", {end.r, end.g, end.b, end.a}},
         {"time", 2}});
    struct Sample {
        double at;  // seconds of game time
        float mix;  // share of the way from start to end
    };
    // The ping-pong runs 0 → 2 → 0 over four seconds; beyond 1 the mix is clamped to endColor.
    const std::vector<Sample> samples = {{0.5, 0.5f}, {1.1, 1.0f}, {1.5, 1.0f}, {2.0, 1.0f}, {2.5, 1.0f},
                                         {2.9, 1.0f}, {3.5, 0.5f}, {4.0, 0.0f}, {4.5, 0.5f}, {6.0, 1.0f}};
    // Samples hold absolute times but Simulate takes a duration, so the list must stay in
    // ascending order. The step from 0.5 to 1.1 simulates 0.6 s.
    double now = 0.0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        Simulate(s.at - now);
        now = s.at;
        // Clamped samples must match endColor exactly; those in between get a small tolerance for
        // rounding. At 0.5 s the mix is 0.5, so red is 0.2 + 0.8 × 0.5 = 0.6 and alpha is 1 - 0.5
        // × 0.5 = 0.75.
        if (s.mix == 1.0f) {
            EXPECT_EQ(image->color, end);
        } else {
            EXPECT_NEAR(image->color.r, start.r + (end.r - start.r) * s.mix, 1e-4f);
            EXPECT_NEAR(image->color.g, start.g + (end.g - start.g) * s.mix, 1e-4f);
            EXPECT_NEAR(image->color.a, start.a + (end.a - start.a) * s.mix, 1e-4f);
        }
    }
}

TEST_F(ColorLerpTest, ATimeThatIsNoPositiveNumberIsReportedAndKeepsStartColor) {
    Zarno::LogCapture log;
    Zarno::GameObject* o = MakeElement(MakeCanvas(), "glow", Vec2(200.0f));
    auto* image = o->AddComponent<Zarno::Image>();
    // A time of zero leaves no span to blend over. The colours are given as hex strings here, so
    // that form of the field is covered too.
    Add(o, "colorLerp", {{"startColor", "#FF9F1C"}, {"endColor", "#2EC4F1"}, {"time", 0}});
    Simulate(0.5);
    Color orange;
    orange.FromHex("#FF9F1C");
    EXPECT_EQ(image->color, orange);
    EXPECT_TRUE(
        log.Contains(Zarno::LogLevel::Warning, "colorLerp Canvas/glow: time 0 is not a positive number"));
}

}  // namespace
}  // namespace Fendrik::Test
