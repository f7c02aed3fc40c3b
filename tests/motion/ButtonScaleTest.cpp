#include <gtest/gtest.h>

#include "MotionFixture.h"
#include "motion/ZarnoButtonScale.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Fendrik::Test {
namespace {

using Zarno::PointerPhase;
using Zarno::Vec2;
using Zarno::Vec3;

class ButtonScaleTest : public MotionFixture {
protected:
    ButtonScaleTest() : MotionFixture(1.0f / 60.0f) {}

    // A 420 × 140 button in the middle of the screen, at `scale`, with the press effect.
    Zarno::Button* MakeButton(Vec3 scale) {
        Zarno::GameObject* o = MakeElement(MakeCanvas(), "play", Vec2(420.0f, 140.0f));
        o->AddComponent<Zarno::Image>();
        auto* button = o->AddComponent<Zarno::Button>();
        o->SetLocalScale(scale);
        Add(o, "ZarnoButtonScale");
        return button;
    }
};

TEST_F(ButtonScaleTest, FingersShrinkItWhileTheyHoldAndItComesBackToExactlyItsScaleEveryTime) {
    // Scales that shrinking by 0.95 and growing back by division or by 1 / 0.95 drift away from.
    const Vec3 scale(1.23f, 0.17f, 1.36f);
    Zarno::Button* button = MakeButton(scale);
    Zarno::GameObject& o = button->object();
    const Vec2 centre(540.0f, 960.0f), away(540.0f, 1500.0f);
    Zarno::LogCapture log;
    int taps = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        Touch(PointerPhase::Began, centre);
        EXPECT_EQ(o.localScale(), scale * ZarnoButtonScale::kPressedScale);
        switch (round % 3) {
            case 0:  // a tap
                ++taps;
                Touch(PointerPhase::Ended, centre);
                break;
            case 1:  // slides off and lifts elsewhere: no click, still released
                Touch(PointerPhase::Moved, away);
                EXPECT_EQ(o.localScale(), scale * ZarnoButtonScale::kPressedScale);
                Touch(PointerPhase::Ended, away);
                break;
            case 2:  // the system takes the finger
                Touch(PointerPhase::Cancelled, centre);
                break;
        }
        EXPECT_EQ(o.localScale(), scale);
    }
    EXPECT_EQ(button->clickCount(), taps);
    EXPECT_TRUE(log.Contains(Zarno::LogLevel::Info, "ZarnoButtonScale: pointer down on Canvas/play"));
    EXPECT_TRUE(log.Contains(Zarno::LogLevel::Info, "ZarnoButtonScale: pointer up on Canvas/play"));
}

TEST_F(ButtonScaleTest, AReleaseNearTheEdgeStillClicksThoughTheButtonShrankUnderTheFinger) {
    Zarno::Button* button = MakeButton(Vec3(1.0f));
    // 3 px inside the left and the top edge: outside the button as it is drawn while pressed (shrunk
    // to 399 × 133 and sunk by 6).
    for (const Vec2 at : {Vec2(540.0f - 207.0f, 960.0f), Vec2(540.0f, 960.0f + 67.0f)}) {
        const int before = button->clickCount();
        Touch(PointerPhase::Began, at);
        Touch(PointerPhase::Ended, at);
        EXPECT_EQ(button->clickCount(), before + 1) << at.x << ", " << at.y;
    }
}

TEST_F(ButtonScaleTest, TurnedOffUnderAHoldingFingerItLeavesTheButtonAtItsScale) {
    Zarno::Button* button = MakeButton(Vec3(1.0f));
    Touch(PointerPhase::Began, Vec2(540.0f, 960.0f));
    button->object().GetComponent<ZarnoButtonScale>()->SetEnabled(false);
    EXPECT_EQ(button->object().localScale(), Vec3(1.0f));
    Touch(PointerPhase::Ended, Vec2(540.0f, 960.0f));
    EXPECT_EQ(button->object().localScale(), Vec3(1.0f));
}

}  // namespace
}  // namespace Fendrik::Test
