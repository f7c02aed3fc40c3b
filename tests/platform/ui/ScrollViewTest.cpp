/*
 * Checks how a scroll view moves its content under drags, flicks and direct positioning, for each
 * of its movement types. The fixture starts with the content's top-left corner on the viewport's,
 * so the position in range runs from 0 to -1200 across and from 0 to 800 up. Touches begin at the
 * viewport's centre, and Simulate then lets time pass for gliding or springing back.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"

namespace Zarno::Test {
namespace {

// A 600 x 400 viewport at the screen's centre (pixels = canvas units here) over 1800 x 1200 content
// whose top-left corner starts at the viewport's.
class ScrollViewTest : public UiFixture {
protected:
    ScrollViewTest() {
        GameObject* canvas = MakeCanvas();
        Image* view = MakeImage(canvas, "view", Vec2(0), Vec2(600, 400));
        view->object().AddComponent<RectMask>();
        content_ = MakeRect(&view->object(), "content", Vec2(0, 1), Vec2(0), Vec2(1800, 1200), Vec2(0, 1));
        scroll_ = view->object().AddComponent<ScrollView>();
        scroll_->content = ComponentRef<RectTransform>(content_);
        recorder_ = view->object().AddComponent<EventRecorder>();
        // Runs one frame before a test sends its first touch.
        Frames(1);
    }
    Vec2 Position() { return content_->AnchoredPosition(); }

    RectTransform* content_ = nullptr;
    ScrollView* scroll_ = nullptr;
    EventRecorder* recorder_ = nullptr;
    const Vec2 centre_{540, 960};
};

TEST_F(ScrollViewTest, ClampedContentNeverPassesAnEdge) {
    scroll_->movementType = ScrollView::Clamped;
    Drag(centre_, centre_ + Vec2(300, -200), 5);  // towards the top-left corner: already at that edge
    EXPECT_EQ(Position(), Vec2(0, 0));
    Drag(centre_, centre_ + Vec2(-5000, 5000), 5);
    // Time for the glide after the release, which must not carry the content past the edge either.
    Simulate(2.0);
    EXPECT_NEAR(Position().x, -1200.0f, 0.01f);  // content's right edge on the viewport's
    EXPECT_NEAR(Position().y, 800.0f, 0.01f);
    // Normalized x grows to the right, from 0 to 1 at -1200. Normalized y is 1 at the top, so 800
    // up gives 0.
    EXPECT_NEAR(scroll_->NormalizedPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(scroll_->NormalizedPosition().y, 0.0f, 1e-4f);  // bottom edge showing
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndSlowsDown) {
    // With no limits the glide cannot be cut short by the edge at -1200, so the slowing alone is
    // measured.
    scroll_->movementType = ScrollView::Unrestricted;
    scroll_->vertical = false;
    Drag(centre_, centre_ + Vec2(-200, 80), 4);  // 40 px a frame: 2400 units/s
    const float released = Position().x;
    EXPECT_LE(released, -200.0f);   // followed the finger, then glided on
    EXPECT_EQ(Position().y, 0.0f);  // the vertical axis is off
    const float speed = scroll_->velocity().x;
    EXPECT_LT(speed, -600.0f);
    Simulate(0.5);
    const float later = Position().x;
    EXPECT_LT(later, released - 200.0f);
    // The speed is negative, so slowing down means rising towards zero.
    EXPECT_GT(scroll_->velocity().x, speed);  // slower
    Simulate(10.0);
    // Compared exactly: the glide has to stop outright and not creep on at ever smaller speeds, or
    // the position below would still change.
    EXPECT_EQ(scroll_->velocity().x, 0.0f);
    const float rest = Position().x;
    Simulate(0.5);
    EXPECT_EQ(Position().x, rest);
}

TEST_F(ScrollViewTest, ElasticContentSpringsBackAfterOvershooting) {
    scroll_->movementType = ScrollView::Elastic;
    Touch(PointerPhase::Began, centre_);
    Touch(PointerPhase::Moved, centre_ + Vec2(100, 0));
    Touch(PointerPhase::Moved, centre_ + Vec2(300, 0));
    // Read while the finger is still down. The content is already at its left edge, so a pull to
    // the right opens a gap that grows more slowly than the finger moves.
    const float stretched = Position().x;
    EXPECT_GT(stretched, 0.0f);
    EXPECT_LT(stretched, 300.0f);  // rubber-banded
    Touch(PointerPhase::Ended, centre_ + Vec2(300, 0));
    Simulate(1.0);
    EXPECT_NEAR(Position().x, 0.0f, 0.5f);
}

TEST_F(ScrollViewTest, DragsArriveAsBeginDragEndOnTheScrollViewsObject) {
    Drag(centre_, centre_ + Vec2(-150, 0), 3);
    // Once the touch becomes a drag the press is over, so "up" comes before "begin" and no "click"
    // follows.
    EXPECT_EQ(recorder_->events, (std::vector<std::string>{"down", "up", "begin", "drag", "end"}));
    recorder_->events.clear();
    Drag(centre_, centre_ + Vec2(-5, 0), 3);  // below the threshold: a tap
    EXPECT_EQ(recorder_->events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(ScrollViewTest, NormalizedPositionMovesTheContent) {
    scroll_->SetNormalizedPosition(Vec2(0.5f, 1.0f));
    ui_->RebuildLayout();
    // Halfway along the range of 1800 - 600 = 1200 units. A y of 1 means the top, where the
    // content already is.
    EXPECT_NEAR(Position().x, -600.0f, 0.01f);
    EXPECT_NEAR(Position().y, 0.0f, 0.01f);
}

}  // namespace
}  // namespace Zarno::Test
