/*
 * Checks a horizontal strip that always comes to rest with one item centred, both as pure
 * arithmetic on positions and as a live scroll view. Build assembles canvas, strip, grid, step
 * buttons and snap, then runs one frame in which the snap reads the grid and the stored theme; a
 * value that should steer the opening must be stored before that. Drags, button presses and direct
 * jumps all choose a target index, and later frames ease the content towards its position. Tests
 * therefore check the index and target at once, but the content's place only after simulating
 * time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "screens/HorizontalScrollSnap.h"
#include "screens/ScreenFixture.h"

namespace Fendrik {
namespace {

// A strip 600 wide (canvas units are pixels here) at the screen's centre: three items 200 wide with
// 20 between them in one grid row, the two step buttons with their "off" looks, and the snap.
class HorizontalScrollSnapTest : public Test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The manager is created first because the next line looks it up by its path.
        data_ = MakeManager();
        engine_.MarkPersistent(engine_.FindPath("DataManager"));
        engine_.MarkPersistent(engine_.FindPath("Sound"));
    }

    // Builds the strip; the snap starts on the next frame, at the stored last theme.
    void Build(int items = 3) {
        engine_.BeginConstruction();
        Zarno::GameObject* canvas = engine_.CreateObject("Canvas");
        canvas->AddComponent<Zarno::RectTransform>();
        canvas->AddComponent<Zarno::CanvasScaler>();
        canvas->AddComponent<Zarno::Canvas>();
        // Centred on a screen 1080 wide, the 600 units run from 240 to 840.
        view_ = Rect(canvas, "strip", Zarno::Vec2(0.5f), Zarno::Vec2(600, 400), Zarno::Vec2(0.5f));
        view_->object().AddComponent<Zarno::Image>();  // where a finger lands
        // Anchor and pivot both sit on the left edge, so the content's x is the distance from the
        // view's left edge to the first item. Item 0 is centred at (600 - 200) / 2 = 200.
        content_ = Rect(&view_->object(), "content", Zarno::Vec2(0, 0.5f), Zarno::Vec2(0, 300),
                        Zarno::Vec2(0, 0.5f));
        auto* grid = content_->object().AddComponent<Zarno::GridLayout>();
        grid->cellSize = Zarno::Vec2(200, 300);
        grid->spacing = Zarno::Vec2(20, 0);
        grid->constraint = Zarno::GridLayout::FixedRowCount;
        grid->constraintCount = 1;
        grid->startAxis = 1;
        grid->fitContent = true;
        for (int i = 0; i < items; ++i)
            Rect(&content_->object(), "item" + std::to_string(i), Zarno::Vec2(0, 1), Zarno::Vec2(200, 300),
                 Zarno::Vec2(0.5f));
        back_ = StepButton(canvas, "back", -400.0f);
        forward_ = StepButton(canvas, "forward", 400.0f);
        auto* scroll = view_->object().AddComponent<Zarno::ScrollView>();
        scroll->content = content_;
        scroll->vertical = false;
        // Without inertia the content does not coast after a release, which leaves the movement to
        // the snap.
        scroll->inertia = false;
        snap_ = view_->object().AddComponent<HorizontalScrollSnap>();
        snap_->backwardButton = back_->handle();
        snap_->forwardButton = forward_->handle();
        // The names pile up over the whole test, including any reported while the strip opens, so
        // a test interested in one step clears the list first.
        snap_->AddCenterListener([this](Zarno::GameObject& child) { centred_.push_back(child.name()); });
        engine_.EndConstruction();
        Frames(1);
    }
    Zarno::RectTransform* Rect(Zarno::GameObject* parent, const std::string& name, Zarno::Vec2 anchor,
                               Zarno::Vec2 size, Zarno::Vec2 pivot) {
        Zarno::GameObject* o = engine_.CreateObject(name, parent);
        auto* rt = o->AddComponent<Zarno::RectTransform>();
        // With both anchors on one point, sizeDelta is the size itself and does not depend on the
        // parent's.
        rt->anchorMin = rt->anchorMax = anchor;
        rt->pivot = pivot;
        rt->sizeDelta = size;
        return rt;
    }
    // Below the strip, left or right of the centre.
    Zarno::GameObject* StepButton(Zarno::GameObject* canvas, const std::string& name, float x) {
        Zarno::RectTransform* rt =
            Rect(canvas, name, Zarno::Vec2(0.5f), Zarno::Vec2(100, 100), Zarno::Vec2(0.5f));
        rt->anchoredPosition = Zarno::Vec2(x, -400.0f);
        rt->object().AddComponent<Zarno::Image>();
        rt->object().AddComponent<Zarno::Button>();
        // The "off" look starts hidden, so a new button counts as enabled until the snap decides
        // otherwise.
        Rect(&rt->object(), "off", Zarno::Vec2(0.5f), Zarno::Vec2(100, 100), Zarno::Vec2(0.5f))
            ->object()
            .SetActive(false);
        return &rt->object();
    }
    static bool Enabled(Zarno::GameObject* button) {
        // Both signs have to agree for an enabled button. A false result only says that at least
        // one of them reads disabled.
        return button->GetComponent<Zarno::Button>()->interactable && !button->FindChild("off")->activeSelf();
    }
    float X() { return content_->AnchoredPosition().x; }
    // Three seconds are ample: each frame leaves 0.85 of the distance, so even 440 units shrink
    // below 0.01 after about 66 frames, and this runs about 180.
    void EaseOut() { Simulate(3.0); }

    ZarnoDataManager* data_ = nullptr;
    Zarno::RectTransform* view_ = nullptr;
    Zarno::RectTransform* content_ = nullptr;
    Zarno::GameObject* back_ = nullptr;
    Zarno::GameObject* forward_ = nullptr;
    HorizontalScrollSnap* snap_ = nullptr;
    std::vector<std::string> centred_;
};

TEST_F(HorizontalScrollSnapTest, EachItemHasTheContentPositionThatCentresIt) {
    // Position i is (600 - 200) / 2 - i * (200 + 20), which gives 200, -20, -240 and -460.
    EXPECT_EQ(HorizontalScrollSnap::CenteringPositions(600, 200, 20, 4),
              (std::vector<float>{200, -20, -240, -460}));
    EXPECT_EQ(HorizontalScrollSnap::CenteringPositions(600, 200, 20, 0), (std::vector<float>{200}))
        << "the first position is kept even for an empty strip";
    Build();
    EXPECT_EQ(snap_->childrenPositions(), (std::vector<float>{200, -20, -240}))
        << "read from the view's rectangle and the content's grid";
    // Item 0 rests with the content's left edge 200 inside the view. A scroll view that kept the
    // content against its edges would pull it away from there.
    EXPECT_EQ(snap_->object().GetComponent<Zarno::ScrollView>()->movementType,
              Zarno::ScrollView::Unrestricted);
    // Item 1 centred on the screen: its cell spans 300..500 of the 600-wide view that starts at 240.
    snap_->GotoPos(1);
    EaseOut();
    const Zarno::UiRect item =
        engine_.FindPath("Canvas/strip/content/item1")->GetComponent<Zarno::RectTransform>()->screenRect();
    // The view's centre is 240 + 300 = 540. The tolerance allows for the easing, which stops up to
    // a hundredth short.
    EXPECT_NEAR((item.min.x + item.max.x) / 2.0f, 540.0f, 0.02f);
}

TEST_F(HorizontalScrollSnapTest, TheNearestItemIsCentredAndATieGoesToTheLowerIndex) {
    const std::vector<float> positions{200, -20, -240};
    struct Case {
        float x;
        int index;
    };
    // The borders lie halfway between neighbours: 90 between 200 and -20, and -130 between -20 and
    // -240. At 89.9 the distances are 110.1 and 109.9, so index 1 wins. Values far outside the
    // range fall to the first or last item.
    for (const Case c :
         {Case{500, 0}, Case{90, 0}, Case{89.9f, 1}, Case{-130, 1}, Case{-130.1f, 2}, Case{-9000, 2}}) {
        EXPECT_EQ(HorizontalScrollSnap::ClosestIndex(positions, c.x), c.index) << "x = " << c.x;
    }
    Build();
    // A drag that leaves the content exactly halfway between items 0 and 1.
    const Zarno::Vec2 at(540, 960);
    ui_->Feed({0, Zarno::PointerPhase::Began, at, Zarno::Vec2(0)});
    Frames(1);
    // The finger moves 160 pixels in four steps, with a frame after each so that the scroll view
    // sees a drag and not a single jump.
    for (int k = 1; k <= 4; ++k) {
        ui_->Feed({0, Zarno::PointerPhase::Moved, at - Zarno::Vec2(40.0f * k, 0), Zarno::Vec2(0)});
        Frames(1);
    }
    // The content is put on the tie by hand, so the result does not depend on how much of the
    // finger's path the scroll view turned into movement. The release below repeats the last
    // finger position and adds no movement of its own.
    content_->SetAnchoredPosition(Zarno::Vec2(90, content_->AnchoredPosition().y));
    centred_.clear();
    ui_->Feed({0, Zarno::PointerPhase::Ended, at - Zarno::Vec2(160, 0), Zarno::Vec2(0)});
    Frames(1);
    EXPECT_EQ(snap_->currentShowing, 0);
    EXPECT_EQ(snap_->targetPosition(), 200.0f);
    EXPECT_EQ(centred_, (std::vector<std::string>{"item0"})) << "raised although the item did not change";
}

TEST_F(HorizontalScrollSnapTest, EasingEndsWithinAHundredthOfTheTargetWithoutSnappingOntoIt) {
    Build();
    EaseOut();
    // The start is measured and not taken as 200, because the opening ease also stops a little
    // short of its target.
    const float from = X();
    snap_->GotoPos(2);
    EXPECT_TRUE(snap_->centering());
    Frames(1);
    // From about 200 the way to -240 is -440, and 0.15 of it is -66, so the content stands near
    // 134 after this frame.
    EXPECT_NEAR(X(), from + (-240.0f - from) * 9.0f / 60.0f, 0.001f) << "one frame: 9 x 1/60 of the way";
    EaseOut();
    EXPECT_FALSE(snap_->centering());
    EXPECT_LT(std::fabs(X() - -240.0f), HorizontalScrollSnap::kArrivedWithin);
    EXPECT_NE(X(), -240.0f);
    const float rest = X();
    Frames(10);
    EXPECT_EQ(X(), rest) << "the content stays where the easing ended";
}

TEST_F(HorizontalScrollSnapTest, TheEndItemsDisableTheirButtonAndAMiddleItemEnablesBoth) {
    Build();
    EXPECT_FALSE(Enabled(back_)) << "the strip opens on item 0 (nothing stored yet)";
    EXPECT_TRUE(Enabled(forward_));
    // A jump from one end to the other never passes through the middle item, the case that enables
    // both buttons, so the back button is still off from item 0.
    snap_->GotoPos(2);
    EXPECT_FALSE(Enabled(forward_));
    EXPECT_FALSE(Enabled(back_)) << "the button not named keeps its state";
    snap_->GotoPos(1);
    EXPECT_TRUE(Enabled(back_));
    EXPECT_TRUE(Enabled(forward_));
}

TEST_F(HorizontalScrollSnapTest, AButtonStepsOneItemThenWaitsBeforeTheNextPress) {
    Build();
    EaseOut();
    snap_->ForwardButtonPressed();
    snap_->ForwardButtonPressed();  // within the 0.4 s: ignored
    EXPECT_EQ(snap_->currentShowing, 1);
    EXPECT_EQ(Played("button"), 1);
    // Just longer than the 0.4 s wait, so the next press counts again.
    Simulate(0.45);
    snap_->ForwardButtonPressed();
    EXPECT_EQ(snap_->currentShowing, 2);
    Simulate(0.45);
    snap_->ForwardButtonPressed();  // already at the last item
    EXPECT_EQ(snap_->currentShowing, 2);
    // Four presses, two clicks: neither the press during the wait nor the one at the last item
    // makes a sound.
    EXPECT_EQ(Played("button"), 2);
    // No time has passed since the refused press, so a press that leads nowhere does not start a
    // new wait.
    snap_->BackwardButtonPressed();
    EXPECT_EQ(snap_->currentShowing, 1);
}

TEST_F(HorizontalScrollSnapTest, TheStripOpensOnTheLastThemeAndClampsOneItDoesNotHave) {
    struct Case {
        int stored;
        int shown;
        bool warned;
    };
    for (const Case c : {Case{1, 1, false}, Case{7, 2, true}, Case{-3, 0, true}}) {
        SCOPED_TRACE(c.stored);
        // Stored before Build, because the snap reads the value in the frame that Build runs.
        store_->SetInt("lastSelectTheme", c.stored);
        Zarno::LogCapture log;
        Build();
        EXPECT_EQ(snap_->currentShowing, c.shown);
        EXPECT_EQ(snap_->targetPosition(), snap_->childrenPositions()[static_cast<std::size_t>(c.shown)]);
        EXPECT_EQ(log.Contains(Zarno::LogLevel::Warning, "is outside the 3 items"), c.warned);
        EaseOut();
        EXPECT_NEAR(X(), snap_->targetPosition(), HorizontalScrollSnap::kArrivedWithin);
        // The next round builds another object named "Canvas". This one has to be gone by then,
        // and the fixture's pointers into it are stale until Build sets them again.
        engine_.DestroyImmediate(engine_.FindPath("Canvas"));
    }
}

TEST_F(HorizontalScrollSnapTest, WithoutAGridOnTheContentTheStripIsNotSetUp) {
    Zarno::LogCapture log;
    // Build is not used here because it adds a grid each time; this strip matches it except for
    // the grid, the buttons and the canvas scaler.
    engine_.BeginConstruction();
    Zarno::GameObject* canvas = engine_.CreateObject("Canvas");
    canvas->AddComponent<Zarno::RectTransform>();
    canvas->AddComponent<Zarno::Canvas>();
    Zarno::RectTransform* view =
        Rect(canvas, "strip", Zarno::Vec2(0.5f), Zarno::Vec2(600, 400), Zarno::Vec2(0.5f));
    Zarno::RectTransform* content =
        Rect(&view->object(), "content", Zarno::Vec2(0, 0.5f), Zarno::Vec2(0, 300), Zarno::Vec2(0, 0.5f));
    view->object().AddComponent<Zarno::ScrollView>()->content = content;
    auto* snap = view->object().AddComponent<HorizontalScrollSnap>();
    engine_.EndConstruction();
    Frames(2);
    EXPECT_TRUE(log.Contains(Zarno::LogLevel::Error, "the scroll view's content has no grid layout"));
    EXPECT_TRUE(snap->childrenPositions().empty());
    // With no positions there is no item to step to, so the press must leave the index at 0.
    snap->ForwardButtonPressed();  // harmless
    EXPECT_EQ(snap->currentShowing, 0);
}

}  // namespace
}  // namespace Fendrik
