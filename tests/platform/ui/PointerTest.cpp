/*
 * Sends touches through the UI and checks who receives them: hit testing, button clicks and their
 * bindings, press effects, scroll drags, sliders and the console's click command. The fixture puts
 * a Screen component on a canvas and registers its handlers by name, so a tap travels from the
 * touched point to a button, through its bindings, to a handler that notes the call. Tests then
 * compare those notes, click counts or recorded events. The canvas is centred on (540, 960), and
 * the positions given to elements count from there.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/automation/Console.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/Log.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiCommands.h"

namespace Zarno::Test {
namespace {

// A screen controller with handlers, as the game's screens bind buttons to them.
class Screen : public Component {
public:
    // Handlers append here in the order they run, so a test can check both which bindings fired
    // and in what sequence.
    std::vector<std::string> calls;
    void OnPlay() { calls.push_back("play"); }
    void OnLevel(int n) { calls.push_back("level " + std::to_string(n)); }
    // A binding may carry no object, so a null window is recorded as "none" instead of being read.
    void OnClose(GameObject* window) { calls.push_back("close " + (window ? window->name() : "none")); }
};

class PointerTest : public UiFixture {
protected:
    PointerTest() {
        // Bindings hold component and handler names as strings; this table turns them into member
        // calls. The three handlers cover the argument kinds: none, an int and an object.
        engine_.factory()
            .Register<Screen>("Screen")
            .Handler("OnPlay", &Screen::OnPlay)
            .Handler("OnLevel", &Screen::OnLevel)
            .Handler("OnClose", &Screen::OnClose);
        canvas_ = MakeCanvas();
        screen_ = canvas_->AddComponent<Screen>();
    }
    // The target is the canvas because that is the object carrying the Screen component. Arguments
    // stay at their defaults until a test sets them.
    ClickBinding Bind(const std::string& handler) {
        ClickBinding b;
        b.target = ObjectHandle(canvas_);
        b.component = "Screen";
        b.handler = handler;
        return b;
    }
    GameObject* canvas_ = nullptr;
    Screen* screen_ = nullptr;
};

TEST_F(PointerTest, LaterSiblingsAndChildrenAreHitFirst) {
    Image* back = MakeImage(canvas_, "back", Vec2(0), Vec2(400, 400));
    Image* child = MakeImage(&back->object(), "child", Vec2(0), Vec2(100, 100));
    Image* front = MakeImage(canvas_, "front", Vec2(150, 0), Vec2(200, 200));
    Image* ghost = MakeImage(canvas_, "ghost", Vec2(-150, 0), Vec2(100, 100));
    ghost->raycastTarget = false;
    struct Case {
        Vec2 at;
        GameObject* expected;
    };
    // The back image spans 340 to 740 across and 760 to 1160 up, and the front one 590 to 790
    // across. So (640, 960) lies in both and the later sibling wins, while (390, 960) lies in the
    // ghost too but falls through to the back.
    const Case cases[] = {
        {{540, 960}, &child->object()},  // child over its parent
        {{640, 960}, &front->object()},  // later sibling over earlier one and its subtree
        {{390, 960}, &back->object()},   // elements that take no touches let them through
        {{540, 1200}, nullptr},          // outside everything
    };
    for (const Case& c : cases) EXPECT_EQ(ui_->HitTest(c.at), c.expected) << c.at.x << "," << c.at.y;
    front->object().SetActive(false);
    // Hiding the front image has to count at once: no RebuildLayout is called between the change
    // and this query.
    EXPECT_EQ(ui_->HitTest(Vec2(640, 960)), &back->object());
}

TEST_F(PointerTest, MaskedElementsOutsideTheirViewportAreNotHit) {
    Image* view = MakeImage(canvas_, "view", Vec2(0), Vec2(200, 200));
    view->object().AddComponent<RectMask>();
    Image* inside = MakeImage(&view->object(), "item", Vec2(150, 0), Vec2(200, 100));
    // The viewport spans 440 to 640 and the item 590 to 790, so 600 is in both. At 700 the point
    // is in the item but outside the mask, and nothing else lies there.
    EXPECT_EQ(ui_->HitTest(Vec2(600, 960)), &inside->object());  // the visible part
    EXPECT_EQ(ui_->HitTest(Vec2(700, 960)), nullptr);            // clipped away
}

TEST_F(PointerTest, ClicksNeedPressAndReleaseOnTheSameVisibleInteractableButton) {
    Button* play = MakeButton(canvas_, "play", Vec2(0, 0), Vec2(300, 120));
    Button* other = MakeButton(canvas_, "other", Vec2(0, 300), Vec2(300, 120));
    play->onClick.push_back(Bind("OnPlay"));
    int codeClicks = 0;
    play->AddClickListener([&] { ++codeClicks; });
    const Vec2 onPlay(540, 960), onOther(540, 1260);

    Tap(onPlay);
    EXPECT_EQ(screen_->calls, (std::vector<std::string>{"play"}));
    EXPECT_EQ(codeClicks, 1);

    // Down on one button, up on another: neither clicks.
    Touch(PointerPhase::Began, onPlay);
    // The release must clear the pressed state even when the finger has left the button, or the
    // button would go on looking held.
    EXPECT_TRUE(play->pressed());
    Touch(PointerPhase::Moved, onOther);
    Touch(PointerPhase::Ended, onOther);
    EXPECT_FALSE(play->pressed());
    EXPECT_EQ(other->clickCount(), 0);
    EXPECT_EQ(play->clickCount(), 1);

    // Each refusal is set up alone: the button is made interactable again before it is hidden, so
    // neither tap has two reasons to fail.
    play->interactable = false;
    Tap(onPlay);
    play->interactable = true;
    play->object().SetActive(false);
    Tap(onPlay);
    // Hidden during the press: the release finds nothing to click.
    play->object().SetActive(true);
    Touch(PointerPhase::Began, onPlay);
    play->object().SetActive(false);
    Touch(PointerPhase::Ended, onPlay);
    play->object().SetActive(true);
    // A cancelled touch ends the press without a click, even though the finger is still over the
    // button.
    Touch(PointerPhase::Began, onPlay);
    Touch(PointerPhase::Cancelled, onPlay);
    // The count is still the 1 from the first tap, so none of the four attempts above got through.
    EXPECT_EQ(play->clickCount(), 1);
    EXPECT_EQ(screen_->calls.size(), 1u);
}

TEST_F(PointerTest, BindingsPassTheirArgumentAndBadOnesAreLoggedAndSkipped) {
    Button* b = MakeButton(canvas_, "b", Vec2(0), Vec2(300, 120));
    ClickBinding level = Bind("OnLevel");
    level.intArg = 7;
    ClickBinding close = Bind("OnClose");
    close.objectArg = ObjectHandle(&b->object());
    ClickBinding missing = Bind("NoSuchHandler");
    ClickBinding wrongType = Bind("OnPlay");
    wrongType.component = "Nothing";
    // The two bad bindings stand between good ones, so "close b" shows that a failure does not
    // stop the rest of the list. Their places, 1 and 2, are the indices expected in the warnings.
    b->onClick = {level, missing, wrongType, close};
    LogCapture log;
    Tap(Vec2(540, 960));
    EXPECT_EQ(screen_->calls, (std::vector<std::string>{"level 7", "close b"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Canvas/b: onClick[1] Screen.NoSuchHandler"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "onClick[2] Nothing.OnPlay: no such component"));
}

TEST_F(PointerTest, PressedButtonsSinkAndDarkenUntilReleased) {
    Button* b = MakeButton(canvas_, "b", Vec2(0), Vec2(300, 120));
    RectTransform* label = MakeRect(&b->object(), "label", Vec2(0.5f), Vec2(0), Vec2(100, 40));
    Touch(PointerPhase::Began, Vec2(540, 960));
    ui_->RebuildLayout();
    EXPECT_NEAR(label->screenRect().center().y, 960.0f - 6.0f, 0.01f);
    // Calling back() on an empty list is undefined, so this has to be an ASSERT, which ends the
    // test, not an EXPECT.
    ASSERT_FALSE(ui_->tree().items().empty());
    // The label has no image of its own, so the last drawn item is the button's, tinted to 0.85
    // while held.
    EXPECT_NEAR(ui_->tree().items().back().visual.multiply.r, 0.85f, 1e-6f);
    Touch(PointerPhase::Ended, Vec2(540, 960));
    ui_->RebuildLayout();
    EXPECT_NEAR(label->screenRect().center().y, 960.0f, 0.01f);
}

// Shrinks its element to half while a finger holds it, as a press effect of the game might.
class Shrink : public Component, public PointerListener {
public:
    // Scaling works about the central pivot: a 300 x 120 button then covers 465 to 615 across, so
    // a finger at 400 is no longer over it.
    void OnPointerDown(const PointerEventData&) override { object().SetLocalScale(Vec3(0.5f)); }
    void OnPointerUp(const PointerEventData&) override { object().SetLocalScale(Vec3(1.0f)); }
};

TEST_F(PointerTest, AReleaseWhereTheButtonStoodBeforeItsPressEffectStillClicks) {
    struct Case {
        bool shrinks;
        Vec2 at;  // inside the button at rest, outside it as drawn while pressed
    };
    // A 300 x 120 button about (540, 960): it sinks by 6 while pressed, and halves with Shrink.
    const Case cases[] = {{false, Vec2(540, 1018)}, {true, Vec2(400, 960)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shrinks);
        engine_.ResetScene("edge");
        // The reset ends the scene that held the fixture's canvas, so a new one is needed before a
        // button can be made.
        canvas_ = MakeCanvas();
        Button* b = MakeButton(canvas_, "b", Vec2(0), Vec2(300, 120));
        if (c.shrinks) b->object().AddComponent<Shrink>();
        Touch(PointerPhase::Began, c.at);
        ui_->RebuildLayout();
        // Guards the case itself: if the drawn button still contained the point, a plain hit test
        // at release would give the click and prove nothing.
        ASSERT_FALSE(b->object().GetComponent<RectTransform>()->screenRect().Contains(c.at));
        Touch(PointerPhase::Ended, c.at);
        EXPECT_EQ(b->clickCount(), 1);
    }
}

TEST_F(PointerTest, DragsGoToTheNearestScrollViewThatScrollsThatWay) {
    // A horizontal strip inside a vertical list, with a button on the strip.
    Image* list = MakeImage(canvas_, "list", Vec2(0), Vec2(800, 800));
    RectTransform* listContent = MakeRect(&list->object(), "content", Vec2(0.5f), Vec2(0), Vec2(800, 3000));
    auto* vertical = list->object().AddComponent<ScrollView>();
    vertical->content = ComponentRef<RectTransform>(listContent);
    vertical->horizontal = false;
    auto* listEvents = list->object().AddComponent<EventRecorder>();
    Image* strip = MakeImage(&listContent->object(), "strip", Vec2(0), Vec2(800, 300));
    RectTransform* stripContent = MakeRect(&strip->object(), "content", Vec2(0.5f), Vec2(0), Vec2(3000, 300));
    auto* horizontal = strip->object().AddComponent<ScrollView>();
    horizontal->content = ComponentRef<RectTransform>(stripContent);
    horizontal->vertical = false;
    auto* stripEvents = strip->object().AddComponent<EventRecorder>();
    Button* card = MakeButton(&stripContent->object(), "card", Vec2(0), Vec2(200, 200));
    Frames(1);

    // 140 across against 10 up makes this a horizontal drag, so the strip takes it. The card under
    // the finger loses its press and must not click.
    Drag(Vec2(540, 960), Vec2(400, 970), 3);
    EXPECT_EQ(card->clickCount(), 0);
    EXPECT_FALSE(card->pressed());
    EXPECT_EQ(stripEvents->events, (std::vector<std::string>{"begin", "drag", "end"}));
    EXPECT_TRUE(listEvents->events.empty());

    stripEvents->events.clear();
    // Now 200 down against 5 across. The strip is nearer to the finger but does not scroll
    // vertically, so the drag has to pass on to the list around it.
    Drag(Vec2(540, 960), Vec2(545, 760), 3);
    EXPECT_EQ(listEvents->events, (std::vector<std::string>{"begin", "drag", "end"}));
    // The strip may have been pressed (it has moved under the finger), but it did not scroll.
    EXPECT_EQ(std::count(stripEvents->events.begin(), stripEvents->events.end(), "begin"), 0);
    EXPECT_EQ(card->clickCount(), 0);

    Simulate(5.0);  // let both lists come to rest
    ui_->RebuildLayout();
    // The drags have moved the card, so its centre is read afresh after the rebuild. The click
    // shows that an abandoned press does not block later ones.
    Tap(card->object().GetComponent<RectTransform>()->screenRect().center());
    EXPECT_EQ(card->clickCount(), 1);
}

TEST_F(PointerTest, SlidersFollowTheFingerFromThePress) {
    Image* track = MakeImage(canvas_, "slider", Vec2(0), Vec2(400, 40));
    auto* slider = track->object().AddComponent<Slider>();
    // The fill has no size of its own, so the width of 400 checked below comes from the slider
    // stretching it along the track.
    RectTransform* fill = MakeRect(&track->object(), "fill", Vec2(0), Vec2(0), Vec2(0));
    slider->fillRect = ComponentRef<RectTransform>(fill);
    std::vector<float> seen;
    slider->AddValueListener([&](float v) { seen.push_back(v); });
    // The track runs from 340 to 740, so 440 is (440 - 340) / 400 = 0.25. The later move to 1000
    // is past the end and is clamped to 1.
    Touch(PointerPhase::Began, Vec2(440, 960));  // a quarter along
    EXPECT_NEAR(slider->value, 0.25f, 1e-4f);
    Touch(PointerPhase::Moved, Vec2(1000, 960));
    Touch(PointerPhase::Ended, Vec2(1000, 960));
    EXPECT_EQ(slider->value, 1.0f);
    ui_->RebuildLayout();
    EXPECT_NEAR(fill->canvasRect().width(), 400.0f, 0.01f);
    // One call for the press and one for the move; the release at the same spot changes no value
    // and so notifies nobody.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(PointerTest, TheClickCommandPressesLikeAFingerOrSaysWhyNot) {
    Console console(engine_);
    // The command gets the fixture's Touch as its way to press, so a console click takes the same
    // route as a finger.
    RegisterUiCommands(console, engine_, *ui_, [this](PointerPhase phase, Vec2 at) { Touch(phase, at); });
    Button* play = MakeButton(canvas_, "play", Vec2(0), Vec2(300, 120));
    play->onClick.push_back(Bind("OnPlay"));
    Button* hidden = MakeButton(canvas_, "hidden", Vec2(0, 400), Vec2(300, 120));
    hidden->object().SetActive(false);
    Button* locked = MakeButton(canvas_, "locked", Vec2(0, -400), Vec2(300, 120));
    locked->interactable = false;
    Button* covered = MakeButton(canvas_, "covered", Vec2(0, 700), Vec2(300, 120));
    // Made after the button and centred on the same spot, so it is hit first and covers it
    // completely.
    MakeImage(canvas_, "popup", Vec2(0, 700), Vec2(600, 300));

    // The answer is dereferenced straight away, so this helper suits commands that reply within
    // the call, with JSON text.
    const auto run = [&](const std::string& line) { return nlohmann::json::parse(*console.Execute(line)); };
    EXPECT_EQ(run("click Canvas/play")["ok"], true);
    EXPECT_EQ(screen_->calls, (std::vector<std::string>{"play"}));
    struct Refusal {
        const char* path;
        const char* why;
    };
    const Refusal refusals[] = {
        {"Canvas/hidden", "is hidden"},
        {"Canvas/locked", "is not interactable"},
        {"Canvas/covered", "is covered by \"Canvas/popup\""},
        {"Canvas/nothing", "no object at"},
        {"Canvas", "has no Button"},
    };
    for (const Refusal& r : refusals) {
        const auto answer = run(std::string("click ") + r.path);
        EXPECT_EQ(answer["ok"], false) << r.path;
        EXPECT_NE(answer["error"].get<std::string>().find(r.why), std::string::npos) << answer.dump();
    }
    // A refused command must not press at all: an error answer that still clicked would show up
    // here.
    EXPECT_EQ(locked->clickCount() + hidden->clickCount() + covered->clickCount(), 0);
}

}  // namespace
}  // namespace Zarno::Test
