/*
 * Drives a pager on a canvas by button calls, finger drags, direct moves and its timer. Build must
 * come first in a test that needs pages: it wires the pager to its content, title, dots and
 * buttons and runs the first frames. After that selectPage tells at once which page was chosen,
 * while the content only eases there, so checks of its resting place come after simulated time.
 * The last test sets up its own pager, since Build would add the scroll view it must do without.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "screens/PageView.h"
#include "screens/ScreenComponents.h"
#include "services/ServiceComponents.h"
#include "services/ZarnoLocalizationManager.h"

namespace Fendrik {
namespace {

using Zarno::PointerPhase;
using Zarno::Vec2;

// A pager of 800 x 600 canvas units at the centre of a 1080 x 1920 screen (a pixel per unit), over
// `pages` pages, with a title, three indicator dots and the two buttons, and a language table that
// names the second page only.
class PageViewTest : public Zarno::Test::UiFixture {
protected:
    void Build(int pages) {
        RegisterServiceComponents(engine_.factory());
        RegisterScreenComponents(engine_.factory());
        engine_.BeginConstruction();
        texts_ = engine_.CreateObject("texts")->AddComponent<ZarnoLocalizationManager>();
        Zarno::GameObject* canvas = MakeCanvas();
        Zarno::Image* view = MakeImage(canvas, "pager", Vec2(0), Vec2(800, 600));
        view->object().AddComponent<Zarno::RectMask>();
        // Anchor and pivot are both the top left corner, so the content rests at x = 0 for page 1,
        // -800 for page 2 and -1600 for page 3.
        content_ = MakeRect(&view->object(), "content", Vec2(0, 1), Vec2(0), Vec2(800, 600), Vec2(0, 1));
        for (int i = 0; i < pages; ++i) AddPage();
        auto* scroll = view->object().AddComponent<Zarno::ScrollView>();
        scroll->content = content_;
        title_ = MakeRect(canvas, "title", Vec2(0.5f), Vec2(0, 400), Vec2(600, 100))
                     ->object()
                     .AddComponent<Zarno::Text>();
        dots_ = &MakeRect(canvas, "dots", Vec2(0.5f), Vec2(0, -400), Vec2(300, 60))->object();
        for (int i = 0; i < 3; ++i) {
            Zarno::GameObject* dot =
                &MakeRect(dots_, "dot" + std::to_string(i + 1), Vec2(0.5f), Vec2(0), Vec2(40))->object();
            MakeRect(dot, "selected", Vec2(0.5f), Vec2(0), Vec2(40));
        }
        back_ = MakeButton(canvas, "back", Vec2(-300, -400), Vec2(120));
        next_ = MakeButton(canvas, "next", Vec2(300, -400), Vec2(120));
        for (Zarno::Button* b : {back_, next_})
            MakeRect(&b->object(), "off", Vec2(0.5f), Vec2(0), Vec2(120))->object().SetActive(false);
        pager_ = view->object().AddComponent<PageView>();
        pager_->title = title_;
        pager_->indicator = dots_->handle();
        pager_->backwardButton = back_->object().handle();
        pager_->forwardButton = next_->object().handle();
        pager_->titles = {"Drag", "Ice", "Monsters"};
        engine_.EndConstruction();
        {
            Zarno::LogCapture quiet;  // no language table set: the manager says so and loads none
            Frames(1);
        }
        // Keys count from zero, so pagetitle1 names page 2. Page 1 has no entry and shows "Drag"
        // from `titles`.
        texts_->ParseLanguage("pagetitle1 = 冰块\n");
        Frames(1);
    }
    Zarno::GameObject* AddPage() {
        const int n = static_cast<int>(content_->object().children().size());
        // The size of 100 differs from the viewport's 800 x 600, so a test that finds pages of
        // full size knows the pager resized them.
        return &MakeRect(&content_->object(), "page" + std::to_string(n + 1), Vec2(0, 1), Vec2(0), Vec2(100),
                         Vec2(0, 1))
                    ->object();
    }

    float ContentX() { return content_->AnchoredPosition().x; }
    // Which dot shows its mark, 1-based; 0 for none, -1 for more than one.
    int SelectedDot() const {
        int shown = 0;
        for (std::size_t i = 0; i < dots_->children().size(); ++i) {
            if (!dots_->children()[i]->children().front()->activeSelf()) continue;
            if (shown != 0) return -1;
            shown = static_cast<int>(i) + 1;
        }
        return shown;
    }
    // Flag and "off" overlay must agree. Usable and Disabled are not opposites: a button with only
    // one of the two changed fails both.
    static bool Usable(const Zarno::Button* b) {
        return b->interactable && !b->object().FindChild("off")->activeSelf();
    }
    static bool Disabled(const Zarno::Button* b) {
        return !b->interactable && b->object().FindChild("off")->activeSelf();
    }
    // A finger on the page, dragged horizontally by `dx` pixels over a few frames.
    void DragBy(float dx) { Drag(Vec2(540, 960), Vec2(540 + dx, 960), 4); }

    ZarnoLocalizationManager* texts_ = nullptr;
    Zarno::RectTransform* content_ = nullptr;
    Zarno::Text* title_ = nullptr;
    Zarno::GameObject* dots_ = nullptr;
    Zarno::Button* back_ = nullptr;
    Zarno::Button* next_ = nullptr;
    PageView* pager_ = nullptr;
};

TEST_F(PageViewTest, ThreePagesStepForwardAndBackByTheButtonRules) {
    Build(3);
    EXPECT_EQ(pager_->totalPage, 3);
    EXPECT_EQ(pager_->selectPage, 1);
    // Every page takes the viewport's size, side by side.
    EXPECT_EQ(content_->object().children()[2]->GetComponent<Zarno::RectTransform>()->AnchoredPosition(),
              Vec2(1600, 0));
    EXPECT_EQ(content_->object().children()[2]->GetComponent<Zarno::RectTransform>()->sizeDelta,
              Vec2(800, 600));
    EXPECT_EQ(title_->text, "Drag") << "the table has no pagetitle0";
    EXPECT_EQ(SelectedDot(), 1);
    EXPECT_TRUE(Disabled(back_));
    EXPECT_TRUE(Usable(next_)) << "page 1 leaves the forward button as it was";

    pager_->ForwardButtonPressed();
    EXPECT_EQ(pager_->selectPage, 2);
    EXPECT_EQ(title_->text, "冰块");
    EXPECT_EQ(SelectedDot(), 2);
    EXPECT_TRUE(Usable(back_));
    EXPECT_TRUE(Usable(next_));
    // No time has passed since the press before, so the selection must stay although page 3
    // exists. The 0.5 s simulated next outlasts the 0.4 s lock.
    pager_->ForwardButtonPressed();
    EXPECT_EQ(pager_->selectPage, 2) << "a second press within 0.4 s is ignored";
    Simulate(0.5);
    EXPECT_NEAR(ContentX(), -800.0f, 80.0f) << "easing to page 2";
    pager_->ForwardButtonPressed();
    EXPECT_EQ(pager_->selectPage, 3);
    EXPECT_TRUE(Disabled(next_));
    EXPECT_TRUE(Usable(back_)) << "page 3 leaves the backward button as it was";
    // Without this wait the 0.4 s lock alone would hold the page, and the rule for page 3 would go
    // untested.
    Simulate(0.5);
    pager_->ForwardButtonPressed();
    EXPECT_EQ(pager_->selectPage, 3) << "forward does nothing on page 3";
    Simulate(3.0);
    EXPECT_NEAR(ContentX(), -1600.0f, 1.0f);

    // From page 3 the presses give 2, then 1, then 1 again. Page 2 enables the forward button
    // again, and page 1 leaves it so.
    for (int expected : {2, 1, 1}) {
        pager_->BackwardButtonPressed();
        EXPECT_EQ(pager_->selectPage, expected);
        Simulate(0.5);
    }
    EXPECT_TRUE(Disabled(back_));
    EXPECT_TRUE(Usable(next_));
}

TEST_F(PageViewTest, TwoPagesForwardFromTheLastWrapsToTheFirst) {
    Build(2);
    pager_->ForwardButtonPressed();
    EXPECT_EQ(pager_->selectPage, 2);
    Simulate(0.5);
    // Page 2 of 2 is the last, but the stop of the forward button belongs to page 3, which is
    // never reached here, so the press wraps to 1.
    pager_->ForwardButtonPressed();
    EXPECT_EQ(pager_->selectPage, 1);
}

TEST_F(PageViewTest, DragsPastThirtyPercentOfAPageTurnItShorterOnesSpringBack) {
    Build(3);
    // One pixel is one unit, so this drags 248 of 800, just past the limit of 240; the 0.29 below
    // makes 232, just short of it.
    DragBy(-0.31f * 800.0f);
    EXPECT_EQ(pager_->selectPage, 2);
    Simulate(3.0);
    EXPECT_NEAR(ContentX(), -800.0f, 1.0f);
    DragBy(-0.29f * 800.0f);
    EXPECT_EQ(pager_->selectPage, 2);
    EXPECT_LT(ContentX(), -1000.0f) << "the content followed the finger";
    Simulate(3.0);
    EXPECT_NEAR(ContentX(), -800.0f, 1.0f) << "and springs back to the page";
    DragBy(0.31f * 800.0f);
    EXPECT_EQ(pager_->selectPage, 1);
    DragBy(0.5f * 800.0f);
    EXPECT_EQ(pager_->selectPage, 1) << "nothing before the first page: the content stays at its edge";
}

TEST_F(PageViewTest, AddingOrRemovingAPageLaysThePagesOutAgainWithTheSelectionInRange) {
    Build(3);
    // MoveLeft moves the content left, which is a page forward, and its argument says whether to
    // loop. No lock applies here: the three calls give 2, 3 and 3 with no time between.
    pager_->MoveLeft(false);
    pager_->MoveLeft(false);
    pager_->MoveLeft(false);
    EXPECT_EQ(pager_->selectPage, 3) << "no loop: stays on the last page";
    engine_.DestroyImmediate(content_->object().children().back());
    // This frame lets the pager take in the missing page. Selection 3 no longer exists then and
    // drops to 2, the new last page.
    Frames(1);
    EXPECT_EQ(pager_->totalPage, 2);
    EXPECT_EQ(pager_->selectPage, 2);
    AddPage();
    Frames(1);
    EXPECT_EQ(pager_->totalPage, 3);
    EXPECT_EQ(pager_->selectPage, 2);
    // Two steps back from page 2: first to 1, then round to 3.
    pager_->MoveRight(true);
    pager_->MoveRight(true);
    EXPECT_EQ(pager_->selectPage, 3) << "looping back from the first page";
}

TEST_F(PageViewTest, AutoPlayTurnsThePagesOnItsTimerAndStartsOverAfterTheLast) {
    Build(3);
    pager_->autoPlay = true;
    std::vector<int> pages;
    for (int i = 0; i < 3; ++i) {
        // Each stretch is 0.05 s longer than five seconds and must hold one turn of the timer.
        // Three stretches add only 0.15 s of slack, too little for an extra turn.
        Simulate(5.05);
        pages.push_back(pager_->selectPage);
    }
    EXPECT_EQ(pages, (std::vector<int>{2, 3, 1}));
}

TEST_F(PageViewTest, WithoutAnEnabledScrollViewThePagerTurnsItselfOff) {
    RegisterScreenComponents(engine_.factory());
    // Opened before construction so that the warning is caught whenever the pager gives it.
    Zarno::LogCapture capture;
    engine_.BeginConstruction();
    Zarno::GameObject* canvas = MakeCanvas();
    auto* pager = MakeImage(canvas, "pager", Vec2(0), Vec2(800, 600))->object().AddComponent<PageView>();
    engine_.EndConstruction();
    Frames(2);
    EXPECT_FALSE(pager->enabled());
    EXPECT_TRUE(capture.Contains(Zarno::LogLevel::Warning, "the pager needs an active scroll view"));
}

}  // namespace
}  // namespace Fendrik
